/*
 * Works out the milestones afresh on each request from the bird table and the save, keeping no
 * result of its own. State decides a single milestone, All runs it for each decoration, and
 * AnyGift searches that list.
 */
#include "game/track/FurnitureMilestones.h"

#include <algorithm>

#include "game/core/Common.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"

namespace game {

namespace {

// Read through the stage's record as it stands: a stage never played has no birds, and
// asking must not make its record.
bool OwnsBird(const std::string& id) {
  const SceneData* scene = PlayerDataSystem::Instance().FindScene();
  return scene && std::find(scene->BirdHave.begin(), scene->BirdHave.end(), id) != scene->BirdHave.end();
}

}  // namespace

const char* FurnitureMilestones::StateName(eMilestoneState state) {
  switch (state) {
    case eMilestoneState::Locked: return "locked";
    case eMilestoneState::Gift: return "gift";
    case eMilestoneState::Owned: return "owned";
  }
  // Reached only by a value outside the enum; callers still get a valid, empty string.
  return "";
}

eMilestoneState FurnitureMilestones::State(const BirdTable& birds, int j) {
  // With a step of 4, milestone 3 asks for the bird of level 12. A level without a bird in the
  // table counts as locked.
  const std::optional<std::string> bird = birds.LevelToID(GameSystem::NowStage(), kFurnitureLevelStep * j);
  if (!bird || !OwnsBird(*bird)) return eMilestoneState::Locked;
  // Milestones count from 1 and the array from 0, so j must lie between 1 and kFeatureDecoCount.
  const eFeatureDeco deco = kFeatureDecos[size_t(j - 1)];
  return Common::IsFlagTrue(PlayerDataSystem::Instance().FeatureDeco(), deco) ? eMilestoneState::Owned
                                                                              : eMilestoneState::Gift;
}

FurnitureMilestones::States FurnitureMilestones::All(const BirdTable& birds) {
  States states{};
  for (int j = 1; j <= kFeatureDecoCount; ++j) states[size_t(j - 1)] = State(birds, j);
  return states;
}

bool FurnitureMilestones::AnyGift(const BirdTable& birds) {
  const States states = All(birds);
  return std::find(states.begin(), states.end(), eMilestoneState::Gift) != states.end();
}

}  // namespace game
