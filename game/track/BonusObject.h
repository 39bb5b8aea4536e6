#pragma once
// The bonus object: now and then the box spawner sends it round the track instead of a
// box. It travels the loop in front of the runners for 10 s; a tap pays coins (up to five
// taps), or, on some appearances, offers the five-fold profit boost instead and leaves.
// Pooled: it keeps its place on the loop, its segment and its coin taps between
// appearances, and comes back where it left.
#include <array>
#include <memory>

#include "engine/input/PointerEventData.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedTimer.h"
#include "game/core/BigFloat.h"
#include "game/core/IState.h"
#include "game/track/AnimalRun.h"
#include "game/track/BonusObjectStateContext.h"
#include "game/track/eBonusObjectState.h"

namespace engine {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace engine

namespace game {

class BonusObject : public AnimalRun, public IStateObject, public engine::IPointerDownHandler {
 public:
  static constexpr float DisappearSeconds = 10;
  static constexpr float ShowScale = 1.3f;
  // An appearance whose random value lies below this offers the five-fold boost.
  static constexpr float OfferBelow = 0.3f;
  // The fifth coin tap is the last: the object leaves with it.
  static constexpr int LastTouch = 4;
  // Where the first appearance starts: the middle of the right straight.
  static constexpr engine::Vec3 FirstPosition{4.4f, 0, 0};
  // In front of the runners, which run at z = 0.
  static constexpr float FrontZ = -1;

  float BonusObjectSpeed = 1;  // the value table's factor on both base speeds
  game::BonusObjectStateContext BonusObjectStateContext{this};
  engine::SceneObject* particleGroup = nullptr;  // the sparkles, shown while it is out
  engine::SpriteRenderer* look = nullptr;        // the picture, kept upright
  eBonusObjectState LastState = eBonusObjectState::StraightUp;
  engine::ScopedTimer DisappearTimer;
  bool IsRandom = false;  // this appearance has drawn its random value
  float RandomValue = 0;
  int TouchTimes = 0;  // coin taps towards the fifth; kept across appearances
  std::array<float, 6> randomAdd{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};

  // Appears where it left (sound, smoke, sparkles) and leaves again after 10 s.
  void Show();
  // Leaves (smoke) and goes back to the pool, remembering its segment. Once per
  // appearance: a second call while it is away changes nothing.
  void MoveOut() override;
  void SetState(eBonusObjectState state) { BonusObjectStateContext.SetState(state); }
  eBonusObjectState GetState() const { return BonusObjectStateContext.StateNow(); }
  // On the track now (between Show and MoveOut).
  bool IsOut() const { return out_; }

  engine::Vec3 Translation() override;
  float Angle() override;
  void RunStraightUp() override;
  void RunStraightDown() override;
  void RunUpperCircle() override;
  void RunDownCircle() override;
  void UpdateDo() override;

  // A tap: ignored while a bird is held.
  void OnPointerDown(engine::PointerEventData& e) override;

  // The coins of one tap: the highest bird's table profit, × 2 under the speed-up, × 8,
  // × the tap's multiplier, rounded.
  static BigFloat Coins(const BigFloat& maxBirdProfit, bool speedUpRunning, float multiplier);
  // The value table's speed factor, or 1 (with an error) for one that is no speed.
  static float ValidSpeed(float fromTable);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Whether the boosts run at the moment of a tap (neither outside the game scene).
  static bool IsProfit5XRunning();
  static bool IsSpeedUpRunning();
  // Queues the five-fold offer popup (PopupAdsProfit5X::PopShow, no arguments).
  static void OfferProfit5X();

  void Tap();
  void PayCoins();
  float DrawMultiplier() const;
  // After a move step: in front of the runners.
  void StayInFront();
  static engine::Async<void> ShowMoneyText(engine::Vec3 at, BigFloat coins);

  bool out_ = false;
  float sway_ = 0;  // seconds, for the picture's gentle sway
};

// The "BonusObject" template: the root with its tap area, the picture and the sparkles.
std::unique_ptr<engine::SceneObject> BuildBonusObjectTemplate();

}  // namespace game
