// The guiding finger: tap hints, the drag demonstrations, the idle hint and the sale
// lesson.
#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/OverlaySprite.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/ResourceStation.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFlyGroup.h"
#include "game/tutorial/FingerTemplate.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"

namespace game {

namespace {

// Far off screen until it is first shown.
constexpr engine::Vec3 kParked{100000, 0, 0};

engine::Vec3 TrackTarget() {
  const BirdFlyGroup* track = GameSystem::Track();
  return track ? track->FingerPos() + engine::Vec3{0.5f, 1, 0} : engine::Vec3{};
}

engine::Scheduler& Routines() { return engine::Engine::Current()->scheduler; }

}  // namespace

bool TutorialSystem::CheckFinger() {
  if (finger_) return true;
  auto* e = engine::Engine::Current();
  if (!e || !e->scenes.ActiveScene()) return false;
  engine::Async<engine::Animator*> load =
      ResourceStation::Instance().Load<engine::Animator>(eBundle::Tutorial, "FingerClick", nullptr);
  if (!load.IsDone()) return false;  // preloaded, so this does not happen in play
  fingerAnimator_ = load.Value();
  finger_ = &fingerAnimator_->Object();
  finger_->SetPosition(kParked);
  finger_->SetActive(false);
  return true;
}

bool TutorialSystem::FingerVisible() const { return finger_ && finger_->ActiveSelf(); }
engine::Vec3 TutorialSystem::FingerPosition() const { return finger_ ? finger_->Position() : kParked; }
std::string TutorialSystem::FingerState() const { return fingerAnimator_ ? fingerAnimator_->CurrentState() : ""; }

void TutorialSystem::PlayFinger(const char* state) {
  if (fingerAnimator_ && !fingerAnimator_->IsName(state)) fingerAnimator_->Play(state);
}

void TutorialSystem::SetFinger(bool show, engine::Vec3 pos) {
  disposable.Reset();  // a hint still waiting to show gives way
  if (!show) {
    if (finger_) finger_->SetActive(false);
    return;
  }
  if (!CheckFinger()) return;
  disposable = Common::Timer(DELAY_SHOW, [this, pos] {
    finger_->SetPosition({pos.x, pos.y, 0});
    finger_->SetActive(true);
    PlayFinger("Click");
  });
}

void TutorialSystem::ShowTip(eFeatureTip tip, engine::Vec3 pos, Action action) {
  if (HadTip(tip)) return;
  SetFinger(true, pos);
  actionDelay_.Reset();
  if (action) actionDelay_ = Common::Timer(DELAY_SHOW, std::move(action));
}

// Runs until the tip is had: from start to end at speed units per fixed step, a pause,
// back to the start, again. The finger is a scene object: it is held by ref.
engine::Async<void> TutorialSystem::FingerMoving(TutorialSystem* self, engine::Vec3 start, engine::Vec3 end,
                                                 eFeatureTip tip, float speed) {
  if (!self->CheckFinger()) co_return;
  const engine::Ref<engine::SceneObject> fingerRef(*self->finger_);
  self->finger_->SetPosition({start.x, start.y, 0});
  self->dragStartPos = start;
  co_await engine::WaitRealtime{0.5f};
  engine::SceneObject* finger = fingerRef.Get();
  if (!finger) co_return;
  finger->SetActive(true);
  self->PlayFinger("Drag");
  const float step = speed * engine::FrameClock::kFixedDeltaTime;
  for (;;) {
    if (self->HadTip(tip)) {
      self->SetFinger(false);
      co_return;
    }
    const engine::Vec3 at = finger->Position();
    const float dx = end.x - at.x, dy = end.y - at.y, left = std::hypot(dx, dy);
    if (left <= 1e-4f) {
      co_await engine::WaitRealtime{0.5f};
      if (!(finger = fingerRef.Get())) co_return;
      finger->SetPosition({self->dragStartPos.x, self->dragStartPos.y, 0});
      co_await engine::WaitRealtime{0.1f};
      if (!(finger = fingerRef.Get())) co_return;
      continue;
    }
    const float k = std::min(1.0f, step / left);
    finger->SetPosition({at.x + dx * k, at.y + dy * k, 0});
    co_await engine::NextFrame{};
    if (!(finger = fingerRef.Get())) co_return;
  }
}

void TutorialSystem::StopDemos() {
  TrackDemoHandle.Reset();
  MergeDemoHandle.Reset();
}

void TutorialSystem::StartMergeDemo() {
  const PlaceGroup* board = GameSystem::Board();
  if (!board || board->Places.size() <= size_t(PLACE_1st_IDX)) return;
  StopDemos();
  const engine::Vec3 from = board->Places[PLACE_1st_IDX]->Object().Position() + engine::Vec3{1, 0, 0};
  const engine::Vec3 to = board->Places[PLACE_2nd_IDX]->Object().Position() + engine::Vec3{1, 0, 0};
  MergeDemoHandle = Routines().Start(FingerMoving(this, from, to, CurrentTip(), SPEED_MERGE));
}

void TutorialSystem::StartTrackDemo(eFeatureTip tip, engine::Vec3 from) {
  StopDemos();
  TrackDemoHandle = Routines().Start(FingerMoving(this, from, TrackTarget(), tip, SPEED_WHEEL));
}

// A press on a bird: the idle hint stops and its countdown starts again.
void TutorialSystem::DisposeDragTip() {
  if (drag2Wheel.IsActive()) {
    drag2Wheel.Reset();
    SetFinger(false);
  }
  cdIng = IDLE_CD;
}

void TutorialSystem::CheckCountDownIdleToTip() {
  if (!ValueSystem::HasInstance() || ValueSystem::Instance().Level() <= 1) return;
  if (cdIng != IDLE_CD || countdown_.IsActive()) return;
  countdown_ = Routines().Start(CountDownIdle(this));
}

// On fixed steps: eight seconds without a press on a bird while an idle bird stands on
// the board show the drag to the track, until two birds run at once.
engine::Async<void> TutorialSystem::CountDownIdle(TutorialSystem* self) {
  self->cdIng = IDLE_CD;
  for (;;) {
    co_await engine::WaitFixedStep{};
    if (self->HadTip(RunCountGE2)) co_return;
    self->cdIng -= engine::FrameClock::kFixedDeltaTime;
    if (self->cdIng > 0) continue;
    const PlaceGroup* board = GameSystem::Board();
    if (board && board->HasAnyIdleBird() && !self->drag2Wheel.IsActive()) {
      const engine::Vec3 from = board->MaxrBirdFinger_Position() + engine::Vec3{0.5f, 1, 0};
      self->drag2Wheel = Routines().Start(FingerMoving(self, from, TrackTarget(), RunCountGE2, SPEED_WHEEL));
    }
    self->cdIng = IDLE_CD;
  }
}

// --- The sale lesson ---------------------------------------------------------------------

bool TutorialSystem::IsTeachingSale() const { return dragToSale.IsActive(); }

// With the sale learned, a stuck board makes the bucket pulse; before, a stuck board
// starts the lesson: every bird into its tutorial state and the finger from the lowest
// bird to the bucket.
void TutorialSystem::CheckTipSale() {
  PlaceGroup* board = GameSystem::Board();
  if (!board || !board->IsAllDifferent()) return;
  SellGroup* sell = GameSystem::SellArea();
  if (HadTip(Sale)) {
    if (sell) sell->SellAnimator(true);
    return;
  }
  if (IsTeachingSale()) {
    // The lesson may have started while the board was being restored, before the HUD set
    // the bucket to rest: it keeps pulsing.
    if (sell) sell->SellAnimator(true);
    return;
  }
  Place* place = board->GetPlaceWithMinimumBird();
  if (!place) return;
  board->ChangeAllBirdState();
  StartSaleLesson(place->Bird);
  if (sell) sell->SellAnimator(true);
  if (birdToBeSlaughtered && birdToBeSlaughtered->GetNowState() == eBirdState::TutorialRunning)
    birdToBeSlaughtered->SetState(eBirdState::TutorialEndRun);
}

void TutorialSystem::StartSaleLesson(Bird* bird) {
  birdToBeSlaughtered = bird;
  dragToSale.Reset();  // the lesson starts again from this bird
  const SellGroup* sell = GameSystem::SellArea();
  if (!bird || !bird->Place || !sell) return;
  dragToSale = Routines().Start(FingerMoving(this, bird->Place->Finger_Position(), sell->SellPos(), Sale, SPEED_SALE));
}

void TutorialSystem::ResetTutoriaIdleBird(Bird* bird) {
  const PlaceGroup* board = GameSystem::Board();
  Place* place = board ? board->GetPlaceWithMinimumIdleBird() : nullptr;
  if (!place) return;
  if (bird == birdToBeSlaughtered && place->Bird == bird) return;
  StartSaleLesson(place->Bird);
}

void TutorialSystem::EndSaleLesson() {
  SetFinger(false);
  birdToBeSlaughtered = nullptr;
  dragToSale.Reset();
  if (PlaceGroup* board = GameSystem::Board()) board->UndoAllBirdState();
  if (SellGroup* sell = GameSystem::SellArea()) sell->SellAnimator(false);
}

// --- The finger's stand-in look ----------------------------------------------------------

std::unique_ptr<engine::SceneObject> BuildFingerTemplate() {
  auto root = std::make_unique<engine::SceneObject>("FingerClick");
  engine::SceneObject* hand = root->CreateChild("Hand");
  auto* picture = hand->AddComponent<engine::SpriteRenderer>();
  static std::weak_ptr<const engine::Sprite> shared;
  std::shared_ptr<const engine::Sprite> sprite = shared.lock();
  if (!sprite) shared = sprite = Prop("FingerClick", [] { return StandInFinger(160); });
  picture->sprite = sprite;
  picture->sortingLayer = engine::SortingLayers::Order("Effect");
  // The hand points at HUD buttons too: it is drawn above the HUD's canvas.
  auto* overlay = hand->AddComponent<engine::OverlaySprite>();
  overlay->target = picture;
  auto* animator = root->AddComponent<engine::Animator>();
  animator->controller = ClipLibrary::Instance().Clips(eBundle::Tutorial, "FingerClick");
  return root;
}

}  // namespace game
