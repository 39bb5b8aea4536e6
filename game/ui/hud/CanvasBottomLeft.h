#pragma once
// A bar of the HUD: the speed-up button, which asks for a rewarded video, and under it the
// boost's time left while it runs (the button pulses meanwhile).
#include "engine/scene/Component.h"
#include "game/core/ICoolDownObserver.h"
#include "game/core/IDpiObserver.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

namespace game {

class CanvasBottomLeft : public engine::Component,
                         public IDpiObserver,
                         public ICoolDownObserver,
                         public ICoolDownTimeObserver {
 public:
  engine::Button* ButtonSpeedUp = nullptr;
  engine::Label* TextSpeedUpTime = nullptr;
  engine::SceneObject* timeBadge = nullptr;  // the label's pill, shown with it
  engine::Animator* SpeedUpAnimation = nullptr;

  // The button shows once the player has reached its tutorial tip.
  void ActiveButtons();
  void UpdateDPI(const DpiValue& dpiValue) override;
  // From the speed-up only: the time shows while it runs; "Loop" then, else "Tips".
  void OnCD(bool isCD, const std::type_info& type) override;
  void OnCDTime(double second, const std::type_info& type) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SpeedUp();
  int shownSecond_ = -1;  // the whole second the label shows
};

}  // namespace game
