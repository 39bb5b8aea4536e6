/*
 * Carries out a merge in two parts: TakeOver settles board, track and records at once, while
 * RunMerge plays the fuse over several frames. During the fuse the surviving bird keeps its old
 * ID; only the last steps give it the new data and the next state. The coroutine holds a Ref
 * instead of a pointer and asks it again after each wait, because the bird may be gone by then.
 */
#include "game/birds/MergeSteps.h"

#include "engine/Engine.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/analytics/AnalyticsSystem.h"
#include "game/audio/MusicSystem.h"
#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/core/Common.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/IMainHud.h"
#include "game/ui/ParticleTemplates.h"
#include "game/ui/UIStation.h"

namespace game {

void MergeSteps::CheckNewBird(const std::string& nextID) {
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  if (!players.HaveBird(nextID)) {
    // The popup tells the tutorial when it closes, which lets the guided tips go on.
    UIStation::Queue(eUI::NewBird, {nextID});
    // Marks the kind as owned, so a later merge into it skips this whole block.
    players.AddBirdHave(nextID);
    players.SetMaxBird(nextID);
    if (const BirdTable* birds = ResourceStation::Instance().LoadedTable<BirdTable>())
      AnalyticsSystem::NewBird(birds->Level(nextID));
    if (IMainHud* hud = GameSystem::Hud()) hud->RefreshMinLvCost();
  }
}

void MergeSteps::CheckNewBirdTip(const std::string& nextID) { TutorialSystem::Instance().CheckNewBirdTip(nextID); }

void MergeSteps::TakeOver(Bird& dragged, Bird& target, Place& targetPlace, Place& placeOld, const std::string& nextID) {
  // Each place must still hold its own bird and the two must differ, since placeOld is emptied
  // below before targetPlace is filled.
  FL_ASSERT(&targetPlace != &placeOld && targetPlace.Bird == &target && placeOld.Bird == &dragged);
  BirdFlyGroup* track = GameSystem::Track();
  const eBirdState targetState = target.GetNowState();
  // A running target also has a runner, which is taken off the track before the bird itself leaves
  // the board; an idle target skips this.
  if (targetState == eBirdState::Running || targetState == eBirdState::TutorialRunning) {
    target.ShowAnimate(true);
    target.visual->SetLocalPosition({0, 0, 0});
    if (track) track->MoveOutBird(target.BirdFly);
    target.BirdFly = nullptr;
  }
  target.MoveOut();
  target.RecoverAnimate();
  placeOld.SetBird(nullptr, true);
  PlayerDataSystem::Instance().SetPlaceStateEmpty(placeOld.PlaceID, false);
  // Bird and place point at each other, so both sides of the link are moved.
  dragged.Place = &targetPlace;
  targetPlace.SetBird(&dragged, true);
  // The dragged bird still has its old ID, so merging two birds of level 3 adds experience for
  // level 3, not 4.
  if (const BirdTable* birds = ResourceStation::Instance().LoadedTable<BirdTable>())
    (void)ValueSystem::Instance().AddExp(birds->Level(dragged.ID));
  // The record names the new kind already, while the bird on screen changes at the fuse's end.
  PlayerDataSystem::Instance().SetPlaceStateForBird(targetPlace.PlaceID, nextID, false, true);
}

engine::ScopedRoutine MergeSteps::StartFuse(Bird& bird, const std::string& nextID, eBirdState nextState, float f) {
  // RunMerge takes its own copy of nextID, as the caller's string may not outlive the waits.
  return engine::Engine::Current()->scheduler.Start(RunMerge(engine::Ref(bird), nextID, nextState, f));
}

std::string MergeSteps::NextOf(const std::string& id) {
  const BirdTable* birds = ResourceStation::Instance().LoadedTable<BirdTable>();
  return birds ? birds->Next(id) : std::string();
}

namespace {
engine::SceneObject& LeftCopy(Bird& bird) { return bird.leftCopy->Object(); }
engine::SceneObject& RightCopy(Bird& bird) { return bird.rightCopy->Object(); }
}  // namespace

// The fuse's last step ends the merging state, which owns the fuse: stopping it from
// there is harmless, the step runs to its end.
engine::Async<void> MergeSteps::RunMerge(engine::Ref<Bird> ref, std::string nextID, eBirdState nextState, float f) {
  engine::TweenSystem& tweens = engine::Engine::Current()->tweens;
  Bird* bird = ref.Get();
  if (!bird) co_return;
  bird->Object().SetLocalPosition({0, 0, 0});
  bird->Object().SetLocalScale(Common::BirdScale);
  bird->visual->SetLocalPosition({0, 0, 0});
  bird->RecoverAnimate();
  bird->ChangeSpriteAlpha(1);
  co_await engine::NextFrame{};
  if (!(bird = ref.Get())) co_return;
  // The tweens are not awaited; each phase waits f itself, so with f at 0.2 the fuse lasts 0.6
  // seconds and a frame.
  tweens.LocalMove(LeftCopy(*bird), {-1, 0, 0}, f);
  tweens.LocalMove(RightCopy(*bird), {1, 0, 0}, f);
  co_await engine::WaitSeconds{f};
  if (!(bird = ref.Get())) co_return;
  // Under reduced motion the copies only wait there, as long as they would have shaken.
  if (!SettingsSystem::IsReducedMotion()) {
    tweens.Shake(LeftCopy(*bird), f, {0.25f, 0.25f, 0.25f}, 100, 90, true);
    tweens.Shake(RightCopy(*bird), f, {0.25f, 0.25f, 0.25f}, 100, 90, true);
  }
  co_await engine::WaitSeconds{f};
  if (!(bird = ref.Get())) co_return;
  tweens.LocalMove(LeftCopy(*bird), {0, 0, 0}, f);
  tweens.LocalMove(RightCopy(*bird), {0, 0, 0}, f);
  co_await engine::WaitSeconds{f};
  if (!(bird = ref.Get())) co_return;
  MusicSystem::Instance()->PlaySound(SoundName::Fuse);
  const engine::Vec3 above = bird->visual->Position() + engine::Vec3{0, 0.5f, 0};
  PlayParticle("ParticleCloner", above);
  PlayParticle("ParticleSmoke", above);
  bird->ChangeSpriteAlpha(0);
  bird->visual->SetActive(true);
  // Data before state, so that the next state starts on the new kind.
  bird->SetData(nextID, false);
  bird->SetState(nextState);
}

}  // namespace game
