#pragma once
// The base of every popup. A popup is loaded once, then moved between the popup canvas
// (open, drawn over the game) and its hidden holder "Disable" (closed). Opening ducks the
// sound effects; the inner panel usually scales in along the curve "PopupScale" of the
// data asset "AnimationCurve".
#include <functional>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "game/ui/eUI.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

class GUIBase : public engine::Component {
 public:
  static constexpr float kScaleInSeconds = 0.5f;
  // Under reduced motion a popup fades in instead, a little quicker.
  static constexpr float kFadeInSeconds = 0.3f;

  engine::RectTransform* thisRectTrans = nullptr;
  engine::RectTransform* enableCanvas = nullptr;
  engine::RectTransform* disableCanvas = nullptr;
  std::shared_ptr<const engine::AnimationCurve> animationCurve;
  eUI ui = eUI::None;  // set by the station when it loads the popup

  // Its parent is the visible popup canvas.
  bool IsOpen() const;
  // On top of the open popups, at the canvas's centre; the effects are ducked.
  virtual void Show();
  // Into the holder; the effects come back once no popup is open.
  virtual void Hide();
  // The back key while this popup is the top one.
  virtual void EscapeDo() { Hide(); }
  void SetAbleCanvas(engine::RectTransform* enable, engine::RectTransform* disable);

  // The curve of the scale-in (the asset's, or an even one when it is missing).
  std::shared_ptr<const engine::AnimationCurve> AnimationCurveSO();
  // Scales popup from nothing to its size over half a second along the curve, then runs
  // action (if any).
  void ShowPopupScale(engine::SceneObject& popup, std::function<void()> action = {});

  // The curve "PopupScale" of the data asset "AnimationCurve" as the preload read it.
  // When it is not there: an even curve, and once per run an error that it is missing
  // (a file that is there but could not be read was reported by the preload already).
  static std::shared_ptr<const engine::AnimationCurve> PopupScale();
  static void ForgetPopupScale();

 protected:
  // The creation hook: subclasses that override it call it first.
  void Awake() override;
};

}  // namespace game
