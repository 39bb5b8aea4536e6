/*
 * Owns the spawner's state context and puts birds and boxes on the board. Outside the tutorial
 * methods, which use given places, a place comes from RandomEmptyPlace and the Place itself does
 * the cloning. A box that finds no room can be kept in the save's waiting list; a routine started
 * in Init looks at that list each frame and empties it as places free up.
 */
#include "game/board/BirdCloner.h"

#include "engine/Engine.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/core/Common.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

IBirdClonerState::IBirdClonerState(BirdCloner* cloner) : IState(cloner), Cloner(cloner) {}

const char* BirdClonerStateName(eBirdClonerState state) {
  switch (state) {
    case eBirdClonerState::Wait: return "Wait";
    case eBirdClonerState::Random: return "Random";
    case eBirdClonerState::Bonus: return "Bonus";
    case eBirdClonerState::CloneBox: return "CloneBox";
    case eBirdClonerState::Tutorial: return "Tutorial";
    default: return "None";
  }
}

void BirdCloner::Init() {
  // Must come before SetState, which does nothing while there is no context.
  BirdClonerStateContext = std::make_unique<game::BirdClonerStateContext>(this);
  SetState(TutorialSystem::Instance().HadTip(DragToTrack2) ? eBirdClonerState::Wait : eBirdClonerState::Tutorial);
  waitingBoxes_ = engine::Engine::Current()->scheduler.Start(WatchWaitingBoxes(engine::Ref(*this)));
}

void BirdCloner::OnDestroy() {
  // The waiting sequences end with the spawner.
  waitingBoxes_.Reset();
  // The context is still null if Init never ran.
  if (BirdClonerStateContext) BirdClonerStateContext->End();
}

void BirdCloner::SetState(eBirdClonerState state) {
  if (BirdClonerStateContext) BirdClonerStateContext->SetState(state);
}

eBirdClonerState BirdCloner::StateNow() const {
  return BirdClonerStateContext ? BirdClonerStateContext->StateNow() : eBirdClonerState::None;
}

Place* BirdCloner::RandomEmptyPlace() const {
  const PlaceGroup* board = GameSystem::Board();
  if (!board) return nullptr;
  const std::vector<Place*> list = board->ListEmptyPlace();
  if (list.empty()) return nullptr;
  const int count = int(list.size());
  // With 3 free places the draw is Range(0, 3) and the valid indexes are 0 to 2. The empty list
  // was ruled out above, so count - 1 cannot be negative.
  const int index = Common::CheckValid_Int(engine::Engine::Current()->random.Range(0, count), 0, count - 1);
  return list[size_t(index)];
}

void BirdCloner::CloneBox(eBoxType boxType, const std::string& id, bool doSave) {
  // On a full board the box is simply not placed; CloneBoxOrKeep is the variant that keeps it for
  // later.
  if (Place* p = RandomEmptyPlace()) (void)p->CloneBox(boxType, id, doSave);
}

bool BirdCloner::CloneBoxOrKeep(eBoxType boxType, const std::string& id) {
  if (Place* p = RandomEmptyPlace()) {
    (void)p->CloneBox(boxType, id, true);
    return true;
  }
  PlayerDataSystem::Instance().AddWaitingBox({boxType, id});
  return false;
}

void BirdCloner::DropWaitingBoxes() {
  const PlaceGroup* board = GameSystem::Board();
  // Boxes stay in the list while the board is absent or still being built.
  if (!board || board->IsBuilding()) return;
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  bool dropped = false;
  while (!players.WaitingBoxes().empty()) {
    // The place is found before the box is taken, so a box leaves the list only when it has
    // somewhere to go; with no empty place the rest keep waiting.
    Place* p = RandomEmptyPlace();
    if (!p) break;
    // The loop condition has just seen a non-empty list, so there is a box to read here.
    const std::optional<WaitingBox> box = players.TakeWaitingBox();
    (void)p->CloneBox(box->BoxType, box->BirdID, false);
    dropped = true;
  }
  // The boxes above were cloned with saving off, so one save covers the whole batch.
  if (dropped) players.Save();
}

// Cheap while nothing waits: one look at the save's record. ListEmptyPlace (which
// allocates) runs only with a box waiting and a place free.
engine::Async<void> BirdCloner::WatchWaitingBoxes(engine::Ref<BirdCloner> self) {
  for (;;) {
    // Looked up again after each wait, because the spawner may be gone by then; the routine then
    // ends.
    BirdCloner* cloner = self.Get();
    if (!cloner) co_return;
    const SceneData* scene = PlayerDataSystem::Instance().FindScene();
    const PlaceGroup* board = GameSystem::Board();
    if (scene && !scene->WaitingBoxes.empty() && board && !board->IsFull()) cloner->DropWaitingBoxes();
    co_await engine::NextFrame{};
  }
}

engine::Async<std::string> BirdCloner::BuyLvMinBird() {
  Place* p = RandomEmptyPlace();
  if (!p) co_return std::string();
  co_return co_await p->BuyLvMinBird();
}

engine::Async<Bird*> BirdCloner::BuyBird(std::string id) {
  Place* p = RandomEmptyPlace();
  if (!p) co_return nullptr;
  co_return co_await p->BuyBird(id, false, true);
}

void BirdCloner::CloneBird(const std::string& id) {
  if (Place* p = RandomEmptyPlace()) (void)p->CloneBird(id, false, true);
}

// The first tutorial bird stands on place 2, the second on place 1.
engine::Async<bool> BirdCloner::TutorialCloneBird(std::string id, int) {
  const PlaceGroup* board = GameSystem::Board();
  // Places[2] is read below, so a board with fewer than three places is refused.
  if (!board || board->Places.size() < 3) co_return false;
  Place* target = !board->Places[2]->HasBird()   ? board->Places[2]
                  : !board->Places[1]->HasBird() ? board->Places[1]
                                                 : nullptr;
  if (!target) co_return false;
  // Awaited, so the caller gets true only after the place has finished cloning.
  co_await target->TutorialCloneBird(id, false, false);
  co_return true;
}

void BirdCloner::TutorialCloneBox(eBoxType boxType, const std::string& id, int placeIdx) {
  const PlaceGroup* board = GameSystem::Board();
  if (board && placeIdx >= 0 && size_t(placeIdx) < board->Places.size())
    (void)board->Places[size_t(placeIdx)]->CloneBox(boxType, id, true);
  // TutorialRunning checks this tip before a tap may call the runner back.
  TutorialSystem::Instance().TouchTip(eFeatureTip::NewBox);
}

}  // namespace game
