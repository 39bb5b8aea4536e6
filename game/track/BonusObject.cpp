#include "game/track/BonusObject.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/MusicSystem.h"
#include "game/core/Common.h"
#include "game/economy/Profit5XSystem.h"
#include "game/economy/SpeedUpSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/track/MoneyEarn.h"
#include "game/ui/ParticleTemplates.h"
#include "game/ui/UIStation.h"

namespace game {

namespace {

// The picture sways a little as it floats round: a balloon on a breeze.
constexpr float kSwayPeriod = 2.4f;  // seconds
constexpr float kSwayDegrees = 6;
constexpr float kPi = 3.14159265f;

const BigFloat kCoinMultiplier(8);
const BigFloat kSpeedUpCoins(2);

void PlaySound(SoundName sound) {
  if (MusicSystem* music = MusicSystem::Instance()) music->PlaySound(sound);
}

}  // namespace

void BonusObject::Awake() {
  AnimalRun::Awake();
  rootTrans->SetPosition(FirstPosition);
  const ValueTable* values = ResourceStation::Instance().LoadedTable<ValueTable>();
  BonusObjectSpeed = ValidSpeed(values ? values->BonusObjectSpeed() : 1);
}

void BonusObject::OnDestroy() { BonusObjectStateContext.End(); }

// A speed of 0 (no "Common" row, already logged by the table) or less would leave the
// object standing, or running backwards past every segment's end, for its 10 s.
float BonusObject::ValidSpeed(float speed) {
  if (std::isfinite(speed) && speed > 0) return speed;
  engine::Log::Error(engine::Format("BonusObjectSpeed {0} is no speed; the bonus object runs at 1", speed));
  return 1;
}

engine::Vec3 BonusObject::Translation() { return AnimalRun::Translation() * BonusObjectSpeed; }
float BonusObject::Angle() { return AnimalRun::Angle() * BonusObjectSpeed; }

void BonusObject::StayInFront() {
  engine::Vec3 p = rootTrans->Position();
  p.z = FrontZ;
  rootTrans->SetPosition(p);
}

void BonusObject::RunStraightUp() {
  AnimalRun::RunStraightUp();
  StayInFront();
}
void BonusObject::RunStraightDown() {
  AnimalRun::RunStraightDown();
  StayInFront();
}
void BonusObject::RunUpperCircle() {
  AnimalRun::RunUpperCircle();
  StayInFront();
}
void BonusObject::RunDownCircle() {
  AnimalRun::RunDownCircle();
  StayInFront();
}

// The object turns with the track, its picture stays upright and sways.
void BonusObject::UpdateDo() {
  BonusObjectStateContext.StateUpdate();
  if (!look) return;
  sway_ = std::fmod(sway_ + engine::Engine::Current()->clock.DeltaTime(), kSwayPeriod);
  const float sway = kSwayDegrees * std::sin(2 * kPi * sway_ / kSwayPeriod);
  look->Object().SetLocalRotation(sway - rootTrans->Rotation());
}

void BonusObject::Show() {
  PlaySound(SoundName::BonusShow);
  PlayParticle("ParticleSmoke", rootTrans->Position());
  IsRandom = false;
  // Never left without a segment (MoveOut runs once an appearance), but a pooled object
  // with none would stand still for its 10 s.
  SetState(LastState == eBonusObjectState::None ? eBonusObjectState::StraightUp : LastState);
  trackPlanner.SetData(0);
  JoinUpdates();
  if (particleGroup) particleGroup->SetActive(true);
  rootTrans->SetLocalScale({ShowScale, ShowScale, ShowScale});
  StayInFront();  // from its first frame, before its first step
  out_ = true;
  DisappearTimer = Common::Timer(DisappearSeconds, [this] { MoveOut(); });
}

// The leave timer, the fifth coin tap and the offer may meet in one frame; whichever
// comes first takes the object away, and the segment it remembers is the one it was on.
void BonusObject::MoveOut() {
  if (!out_) return;
  out_ = false;
  PlayParticle("ParticleSmoke", rootTrans->Position());
  DisappearTimer.Reset();
  LastState = GetState();
  BonusObjectStateContext.Reset();
  if (particleGroup) particleGroup->SetActive(false);
  AnimalRun::MoveOut();
}

void BonusObject::OnPointerDown(engine::PointerEventData&) {
  if (GameSystem::IsHolding() || !out_) return;
  Tap();
}

// The random value is drawn at the first tap of an appearance and kept for its others, so
// each tap's outcome depends only on it and on whether the five-fold boost runs then.
void BonusObject::Tap() {
  if (!IsRandom) {
    RandomValue = engine::Engine::Current()->random.Range(0.0f, 1.0f);
    IsRandom = true;
  }
  if (RandomValue < OfferBelow && !IsProfit5XRunning()) {
    OfferProfit5X();
    MoveOut();
    return;
  }
  PayCoins();
  if (++TouchTimes > LastTouch) {
    TouchTimes = 0;
    MoveOut();
  }
}

bool BonusObject::IsProfit5XRunning() {
  const Profit5XSystem* profit5X = GameSystem::Profit5X();
  return profit5X && profit5X->IsRunning();
}

bool BonusObject::IsSpeedUpRunning() {
  const SpeedUpSystem* speedUp = GameSystem::SpeedUp();
  return speedUp && speedUp->IsRunning();
}

void BonusObject::OfferProfit5X() { UIStation::Queue(eUI::AdsProfit5X); }

void BonusObject::PayCoins() {
  const engine::Vec3 at = rootTrans->Position();
  PlaySound(SoundName::BonusCoins);
  PlayParticle("ParticleEarn", at);
  const BirdTable* birds = ResourceStation::Instance().LoadedTable<BirdTable>();
  const BigFloat profit = birds ? birds->Profit(PlayerDataSystem::Instance().GetMaxBird()) : BigFloat(0);
  const bool speedUp = IsSpeedUpRunning();
  const BigFloat coins = Coins(profit, speedUp, DrawMultiplier());
  ValueSystem::Instance().AddMoney(coins, eIncome::Bonus, speedUp ? 2 : 1);
  (void)ShowMoneyText(at, coins);
}

float BonusObject::DrawMultiplier() const {
  const int last = int(randomAdd.size()) - 1;
  const int i = Common::CheckValid_Int(engine::Engine::Current()->random.Range(0, last + 1), 0, last);
  return randomAdd[size_t(i)];
}

BigFloat BonusObject::Coins(const BigFloat& maxBirdProfit, bool speedUpRunning, float multiplier) {
  BigFloat c = maxBirdProfit;
  if (speedUpRunning) c = c * kSpeedUpCoins;
  return (c * kCoinMultiplier * BigFloat::Parse(multiplier)).Round();
}

// Takes its values, not the object: the object may be back in its pool by then.
engine::Async<void> BonusObject::ShowMoneyText(engine::Vec3 at, BigFloat coins) {
  MoneyEarn* text = co_await PoolSystem::Instance()->Get<MoneyEarn>(eBundle::Game, "MoneyEarn", ".prefab", nullptr);
  text->Show({at.x, at.y, 0}, coins);
}

}  // namespace game
