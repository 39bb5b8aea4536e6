#pragma once
// A bird running on the track: the entry flight to the loop, then laps at the bird's
// speed (doubled for a second by a tap), paying its lap profit at the goal.
#include <memory>
#include <string>

#include "engine/input/PointerEventData.h"
#include "engine/render/Sprite.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedTimer.h"
#include "game/core/Common.h"
#include "game/core/ICoolDownObserver.h"
#include "game/core/IState.h"
#include "game/save/PlayerData.h"
#include "game/track/AnimalRun.h"
#include "game/track/BirdFlyStateContext.h"
#include "game/track/LapProfit.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace game {

class BirdFly : public AnimalRun, public IStateObject, public engine::IPointerDownHandler, public ICoolDownObserver {
 public:
  static constexpr const char* GoalName = "SpriteGoal";
  // The side of the smallest tap area, in world units: about 9 mm, a fingertip, on a phone
  // that shows the 19.2 units of the screen's height over some 120 mm.
  static constexpr float FingertipSize = 1.4f;

  engine::SpriteRenderer* look = nullptr;       // the bird's picture
  std::shared_ptr<const engine::Sprite> disc_;  // shown when the picture is missing
  // The two poses of a wing beat, shown in turn while the bird runs.
  std::shared_ptr<const engine::Sprite> poses_[2];
  float beat_ = 0;
  engine::TrailRenderer* trail = nullptr;
  // Where a tap reaches the runner: larger than its picture and at least a fingertip. The
  // trigger collider that meets the goal keeps the picture's size.
  engine::BoxCollider2D* tapArea = nullptr;
  float RealSpeed = 1;
  float SpeedUpPower = 1;
  float ClickSpeedUp = 1;
  std::string ID;
  std::string NowTrailColor;
  float MoveStartSpeed = 1;
  float StartLimitSpeed = 1;
  game::BirdFlyStateContext BirdFlyStateContext{this};
  int laps = 0;  // goals passed since SetData

  engine::Async<void> SetData(std::string id, eBirdFlyState state);
  void SetState(eBirdFlyState state);
  eBirdFlyState GetState() const { return BirdFlyStateContext.StateNow(); }
  void MoveOut() override;

  float SpeedFactor() const { return RealSpeed * SpeedUpPower * ClickSpeedUp; }
  bool TrailShown() const;
  // The player switched reduced motion: a trail showing goes, and the speed-up's trail
  // comes back when it is switched off again.
  void MotionChanged();
  // The speed-up boost's callback, as it starts and ends: while it runs the runner runs
  // twice as fast and shows its trail. The other boost is not heard here.
  void OnCD(bool isCD, const std::type_info& type) override;
  engine::Vec3 Translation() override;
  float Angle() override;
  void UpdateDo() override;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnTriggerEnter(engine::BoxCollider2D& other) override;

 protected:
  // Made once by the pool: it hears the speed-up from then on, also while pooled.
  void Awake() override;
  void OnDestroy() override;

 private:
  static bool IsSpeedUpRunning();
  void SpeedUpRuns(bool isCD);
  void ShowTrail(bool show);
  void FitTapArea(float scale);
  // The goal was crossed 0.1 s ago: the lap counts and pays.
  void PassGoal();
  static ProfitFactors ProfitNow();
  static engine::Async<void> PayLap(std::string id, engine::Vec3 runnerAt, ProfitFactors factors);
  engine::ScopedTimer ClickSpeedUpHandle;
  engine::ScopedTimer goalTimer_;
  bool speedUpRunning_ = false;
};

// The "BirdFly" template (stand-in look).
std::unique_ptr<engine::SceneObject> BuildBirdFlyTemplate();

}  // namespace game
