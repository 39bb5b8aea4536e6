#include "game/track/BirdFly.h"
#include "game/audio/MusicSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/UpdateSystem.h"
#include "game/economy/Profit5XSystem.h"
#include "game/economy/SpeedUpSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/track/BirdFlyGroup.h"
#include "game/track/LapProfit.h"
#include "game/track/MoneyEarn.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/ParticleTemplates.h"
#include "game/ui/StandInArt.h"

namespace game {

// The runner turns with the track, its picture does not: it stays upright and faces the
// way it runs (the pictures face right).
void BirdFly::UpdateDo() {
  BirdFlyStateContext.StateUpdate();
  if (!look) return;
  // Wing beats, faster as the bird runs faster.
  beat_ = std::fmod(beat_ + engine::Engine::Current()->clock.DeltaTime() * SpeedFactor(), 0.24f);
  if (poses_[0] && poses_[1]) look->sprite = poses_[beat_ < 0.12f ? 0 : 1];
  const float turn = rootTrans->Rotation();
  look->Object().SetLocalRotation(-turn);
  look->flipX = std::sin(turn * 3.14159265f / 180) > 0.05f;
}

engine::Vec3 BirdFly::Translation() { return AnimalRun::Translation() * SpeedFactor(); }
float BirdFly::Angle() { return AnimalRun::Angle() * SpeedFactor(); }

void BirdFly::SetState(eBirdFlyState state) { BirdFlyStateContext.SetState(state); }

engine::Async<void> BirdFly::SetData(std::string id, eBirdFlyState state) {
  ClickSpeedUp = 1;
  ID = id;
  SpeedUpRuns(IsSpeedUpRunning());
  BirdTable* birds = co_await ResourceStation::Instance().LoadJson<BirdTable>();
  LevelColorTable* colors = co_await ResourceStation::Instance().LoadJson<LevelColorTable>();
  RealSpeed = birds->Speed(ID);
  MoveStartSpeed = 1;
  StartLimitSpeed = std::max(0.5f * RealSpeed, 1.0f);
  trackPlanner.SetData(0);
  if (look) {
    // The bird's own picture runs; without it the disc in the level's colour.
    if (auto picture = AtlasStation::Instance().CachedSprite(eBundle::BirdSpriteAtlas, birds->Asset(ID))) {
      look->sprite = picture;
      look->color = engine::Color::White();
      poses_[0] = picture;
      poses_[1] = AtlasStation::Instance().CachedSprite(eBundle::BirdSpriteAtlas, birds->Asset(ID) + "_Fly");
    } else {
      look->sprite = disc_;
      poses_[0] = poses_[1] = nullptr;
      look->color = colors->PlaceColor(std::to_string(birds->Level(ID)));
    }
  }
  laps = 0;
  SetState(state);
  JoinUpdates();
  NowTrailColor = GameSystem::Instance()->GetTrailColor();
  if (trail) {
    trail->startColor = Common::HexToColor(NowTrailColor);
    trail->endColor = {trail->startColor.r, trail->startColor.g, trail->startColor.b, 0};
  }
  const float scale = birds->Scale(ID);
  rootTrans->SetLocalScale({scale, scale, scale});
  FitTapArea(scale);
}

// In the runner's own units, which the bird's scale shrinks.
void BirdFly::FitTapArea(float scale) {
  if (!tapArea || scale <= 0) return;
  const engine::Vec2 picture = look && look->sprite ? look->sprite->SizeInUnits() : engine::Vec2{};
  const float side = std::max({FingertipSize / scale, 1.2f * picture.x, 1.2f * picture.y});
  tapArea->size = {side, side};
}

bool BirdFly::TrailShown() const { return trail && trail->IsActiveAndEnabled(); }

void BirdFly::MotionChanged() {
  if (SettingsSystem::IsReducedMotion())
    ShowTrail(false);
  else if (IsSpeedUpRunning())
    ShowTrail(true);
}

// Shown or hidden, the trail starts afresh: no line from where the runner was before.
// Under reduced motion the trail never shows: the speed still shows in the runner's pace.
void BirdFly::ShowTrail(bool show) {
  if (!trail) return;
  trail->Clear();
  trail->SetEnabled(show && !SettingsSystem::IsReducedMotion());
}

void BirdFly::Awake() {
  AnimalRun::Awake();
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) speedUp->RegisterCD(this);
}

bool BirdFly::IsSpeedUpRunning() {
  const SpeedUpSystem* speedUp = GameSystem::SpeedUp();
  return speedUp && speedUp->IsRunning();
}

void BirdFly::OnCD(bool isCD, const std::type_info& type) {
  if (type == typeid(SpeedUpSystem)) SpeedUpRuns(isCD);
}

void BirdFly::SpeedUpRuns(bool isCD) {
  speedUpRunning_ = isCD;
  SpeedUpPower = isCD ? 2 : 1;
  ShowTrail(isCD);
}

void BirdFly::MoveOut() {
  // Called back between the goal and the pay: the lap was run, so it is paid now (while
  // the runner still counts for the full-track bonus it ran with).
  if (goalTimer_.IsActive()) {
    goalTimer_.Reset();
    PassGoal();
  }
  BirdFlyStateContext.Reset();
  ClickSpeedUpHandle.Reset();
  if (!NowTrailColor.empty() && GameSystem::HasInstance()) GameSystem::Instance()->PutTrailColor(NowTrailColor);
  NowTrailColor.clear();
  if (trail) trail->Clear();
  AnimalRun::MoveOut();
}

void BirdFly::OnDestroy() {
  BirdFlyStateContext.End();
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) speedUp->UnRegisterCD(this);
  AnimalRun::OnDestroy();
}

void BirdFly::OnPointerDown(engine::PointerEventData&) {
  MusicSystem::Instance()->PlayRandomSound(ID);
  PlayParticle("ParticleSmoke", rootTrans->Position());
  // A tap doubles the speed for a second (a new tap starts the second again); the trail
  // shows meanwhile, unless the speed-up boost already shows it. The timer of an earlier
  // tap is let go of as this one takes its place.
  ClickSpeedUp = 2;
  if (!speedUpRunning_ && !TrailShown()) ShowTrail(true);
  ClickSpeedUpHandle = Common::Timer(1.0f, [this] {
    ClickSpeedUp = 1;
    if (!speedUpRunning_ && TrailShown()) ShowTrail(false);
  });
}

void BirdFly::OnTriggerEnter(engine::BoxCollider2D& other) {
  if (other.Object().Name().find(GoalName) == std::string::npos) return;
  goalTimer_ = Common::Timer(0.1f, [this] { PassGoal(); });
}

void BirdFly::PassGoal() {
  ++laps;
  // Fire and forget: the tables are cached, so the lap pays at once.
  (void)PayLap(ID, rootTrans->Position(), ProfitNow());
  // A second later the tutorial may go on (its next step waits for the first lap).
  Common::TimerDetached(1.0f, [] { TutorialSystem::Instance().ActiveTipTask(); });
}

ProfitFactors BirdFly::ProfitNow() {
  const BirdFlyGroup* group = GameSystem::Track();
  ProfitFactors f;
  f.fullTrackBonus = group && group->IsBonusProfit();
  f.featureDeco = PlayerDataSystem::Instance().FeatureDeco();
  const Profit5XSystem* profit5X = GameSystem::Profit5X();
  f.profit5X = profit5X && profit5X->IsRunning();
  f.speedUp = IsSpeedUpRunning();
  return f;
}

// Takes its values, not the runner: a runner called back may be reused before the pay.
engine::Async<void> BirdFly::PayLap(std::string id, engine::Vec3 runnerAt, ProfitFactors factors) {
  BirdTable* birds = co_await ResourceStation::Instance().LoadJson<BirdTable>();
  const BigFloat pay = LapProfit::Lap(birds->Profit(id), factors);
  // Of a lap run at double speed half is the speed-up's; of a five-fold pay four fifths.
  ValueSystem::Instance().AddMoney(pay, eIncome::Lap, (factors.profit5X ? 5 : 1) * (factors.speedUp ? 2 : 1));
  MusicSystem::Instance()->PlaySound(SoundName::AddMoney);
  // The coins burst at the goal; the amount rises beside it, level with the goal.
  const BirdFlyGroup* group = GameSystem::Track();
  const engine::Vec3 goal = group ? group->GoalPos() : runnerAt;
  PlayParticle("ParticleEarn", goal);
  MoneyEarn* text = co_await PoolSystem::Instance()->Get<MoneyEarn>(eBundle::Game, "MoneyEarn", ".prefab", nullptr);
  text->Show({runnerAt.x, goal.y, 0}, pay);
}

std::unique_ptr<engine::SceneObject> BuildBirdFlyTemplate() {
  auto root = std::make_unique<engine::SceneObject>("BirdFly");
  static std::weak_ptr<engine::Sprite> shared;
  std::shared_ptr<engine::Sprite> disc = shared.lock();
  if (!disc) {
    disc = StandInDisc(96, engine::Color::White(), engine::Color::Rgba8(40, 40, 40), 8);
    shared = disc;
  }
  auto* look = root->CreateChild("Look")->AddComponent<engine::SpriteRenderer>();
  look->sprite = disc;
  look->sortingLayer = engine::SortingLayers::Order("Runner");
  auto* hit = root->AddComponent<engine::BoxCollider2D>();
  hit->size = {0.9f, 0.9f};
  auto* tapArea = root->AddComponent<engine::BoxCollider2D>();
  tapArea->pointerOnly = true;
  auto* trail = root->AddComponent<engine::TrailRenderer>();
  trail->sortingLayer = engine::SortingLayers::Order("Runner");
  trail->orderInLayer = -1;
  trail->startWidth = 0.35f;
  auto* runner = root->AddComponent<BirdFly>();
  runner->look = look;
  runner->disc_ = disc;
  runner->trail = trail;
  runner->tapArea = tapArea;
  return root;
}

}  // namespace game
