/*
 * Builds the board for the current level, adds places as the level rises and finds the place a
 * dropped bird lies on. Init starts Build, which picks a strategy, has it clone and position the
 * places, and then restores their contents. A later level report goes through a delayed timer to
 * Grow, which picks the strategy again and adds through it. New places enter by AddPlaceList, so a
 * place's number equals its index in Places, the key under which its contents are saved.
 */
#include "game/board/PlaceGroup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/board/PlaceCloneStrategies.h"
#include "game/core/Common.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/scene/GameSystem.h"

namespace game {

// --- Strategies --------------------------------------------------------------------------

engine::Async<Place*> IPlaceCloneStrategy::ClonePlace() {
  co_return co_await ResourceStation::Instance().Load<Place>(eBundle::Game, "Place", &PlaceGroup->Object());
}

namespace {
void Put(Place& p, const PlaceSpot& spot) {
  p.Object().SetLocalPosition(spot.position);
  if (spot.scale) p.Object().SetLocalScale({*spot.scale, *spot.scale, *spot.scale});
}
}  // namespace

engine::Async<void> PlaceCloneLv1::RecoverPlace() {
  for (int i = 0; i < 4; ++i) {
    Place* p = co_await ClonePlace();
    Put(*p, PlaceLayout::Lv1(i));
    PlaceGroup->AddPlaceList(p);
  }
}

engine::Async<void> PlaceCloneLv1::AddPlace() { co_return; }

engine::Async<void> PlaceCloneLv2_7::RecoverPlace() {
  const int n = AddPlaceCount + 4;
  for (int i = 0; i < n; ++i) {
    Place* p = co_await ClonePlace();
    Put(*p, PlaceLayout::Lv2_7(AddPlaceCount, i, n));
    PlaceGroup->AddPlaceList(p);
  }
}

void PlaceCloneLv2_7::Layout() {
  const int n = static_cast<int>(PlaceGroup->Places.size());
  for (int i = 0; i < n; ++i) Put(*PlaceGroup->Places[size_t(i)], PlaceLayout::Lv2_7(AddPlaceCount, i, n));
}

// The new place is added first and then the whole board is laid out again, because older places
// move too. From level 2 to 3, place 4 leaves its lone spot at x = 0 for x = -1.75, and place 5
// stands beside it at x = 1.75.
engine::Async<void> PlaceCloneLv2_7::AddPlace() {
  const int level = ValueSystem::Instance().Level();
  if (level < 2 || level > 7) co_return;
  PlaceGroup->AddPlaceList(co_await ClonePlace());
  Layout();
}

// Levels below 1 also reach this strategy; raising them to 8 gives them one extra place, 11 in
// all.
PlaceCloneLv8_More::PlaceCloneLv8_More(game::PlaceGroup* group, int level)
    : IPlaceCloneStrategy(group), AddPlaceCount(PlaceLayout::Lv8AddPlaceCount(std::max(level, 8))), level_(level) {}

void PlaceCloneLv8_More::Layout() {
  const auto spots = PlaceLayout::Lv8More(AddPlaceCount);
  // The two counts can differ: with two level-ups inside 0.6 s, from 8 to 10, the first growth has
  // 12 places for 13 spots.
  const size_t n = std::min(spots.size(), PlaceGroup->Places.size());
  for (size_t i = 0; i < n; ++i) Put(*PlaceGroup->Places[i], spots[i]);
}

engine::Async<void> PlaceCloneLv8_More::RecoverPlace() {
  for (int i = 0; i < AddPlaceCount + 10; ++i) PlaceGroup->AddPlaceList(co_await ClonePlace());
  Layout();
}

engine::Async<void> PlaceCloneLv8_More::AddPlace() {
  // Level 12 brings the fifteenth and last place, so higher levels add nothing.
  if (level_ > 12) co_return;
  PlaceGroup->AddPlaceList(co_await ClonePlace());
  Layout();
}

std::unique_ptr<IPlaceCloneStrategy> StrategyForLevel(game::PlaceGroup* group, int level) {
  if (level == 1) return std::make_unique<PlaceCloneLv1>(group);
  if (level >= 2 && level <= 7) return std::make_unique<PlaceCloneLv2_7>(group, level);
  return std::make_unique<PlaceCloneLv8_More>(group, level);
}

// --- The board ---------------------------------------------------------------------------

void PlaceGroup::SetPlaceCloneStrategy() {
  PlaceCloneStrategyContext =
      std::make_unique<game::PlaceCloneStrategyContext>(StrategyForLevel(this, ValueSystem::Instance().Level()));
}

void PlaceGroup::Init() {
  ValueSystem& values = ValueSystem::Instance();
  // Set before registering, so a report of the level already being built fails the test in
  // OnLevelChange and adds no extra place.
  levelLaidOut_ = values.Level();
  values.RegisterLevel(this);
  observingLevel_ = true;
  building_ = engine::Engine::Current()->scheduler.Start(Build(engine::Ref(*this)));
}

void PlaceGroup::OnLevelChange(int level) {
  if (level <= levelLaidOut_) return;
  levelLaidOut_ = level;
  // The timer does not carry the level: Grow reads the level current when it fires.
  growTimers_.Add(Common::Timer(0.6f, [this] { AddPlace(); }));
}

engine::Async<void> PlaceGroup::Build(engine::Ref<PlaceGroup> ref) {
  PlaceGroup* self = ref.Get();
  if (!self) co_return;
  self->SetPlaceCloneStrategy();
  co_await self->PlaceCloneStrategyContext->RecoverPlace();
  // The board may have been destroyed while the places were being cloned, so the reference is
  // resolved again before self is used.
  if (!(self = ref.Get())) co_return;
  self->RecoverPlaceState();
  self->SetTutorial();
  if (auto* track = GameSystem::Track()) track->RegisterHaveBirdFly(self);
}

void PlaceGroup::AddPlace() { growing_.Add(engine::Engine::Current()->scheduler.Start(Grow(engine::Ref(*this)))); }

engine::Async<void> PlaceGroup::Grow(engine::Ref<PlaceGroup> ref) {
  PlaceGroup* self = ref.Get();
  if (!self) co_return;
  self->SetPlaceCloneStrategy();
  co_await self->PlaceCloneStrategyContext->AddPlace();
}

bool PlaceGroup::IsBuilding() const { return building_.IsActive(); }

void PlaceGroup::OnDestroy() {
  // At teardown the value system may already be gone, and a board that never ran Init has nothing
  // to unregister.
  if (observingLevel_ && ValueSystem::HasInstance()) ValueSystem::Instance().UnRegisterLevel(this);
}

void PlaceGroup::AddPlaceList(Place* place) {
  place->PlaceID = static_cast<int>(Places.size());
  place->Object().SetName(std::to_string(place->PlaceID));  // the place's object carries its number
  Places.push_back(place);
}

Place* PlaceGroup::GetOnPlace(const engine::BoxCollider2D& collider, engine::Vec3 pos) const {
  Place* best = nullptr;
  float nearest = 1e17f;
  for (Place* p : Places) {
    if (!p->IsOnPlace(collider)) continue;
    const float d = Common::Distance(p->Object().Position(), pos);
    if (d < nearest) nearest = d, best = p;
  }
  return best;
}

std::vector<Place*> PlaceGroup::ListEmptyPlace() const {
  std::vector<Place*> out;
  for (Place* p : Places)
    if (p->IsEmpty()) out.push_back(p);
  return out;
}

// An empty board counts as full here, whereas IsAllDifferent answers false for it.
bool PlaceGroup::IsFull() const {
  return std::none_of(Places.begin(), Places.end(), [](const Place* p) { return p->IsEmpty(); });
}

void PlaceGroup::HidePlaceTips() {
  for (Place* p : Places) p->CancelSameID();
}

bool PlaceGroup::IsAllDifferent() const {
  if (Places.empty()) return false;
  for (size_t i = 0; i < Places.size(); ++i) {
    const Place* p = Places[i];
    if (!p->HasBird() || p->HasBox()) return false;
    // Places before i have already passed the HasBird test, so their Bird is read without testing
    // again.
    for (size_t j = 0; j < i; ++j)
      if (Places[j]->Bird->ID == p->Bird->ID) return false;
  }
  return true;
}

bool PlaceGroup::CanMergeState(const Bird& bird) {
  const eBirdState s = bird.GetNowState();
  return s == eBirdState::Idle || s == eBirdState::TutorialIdle || s == eBirdState::Running ||
         s == eBirdState::TutorialRunning;
}

}  // namespace game
