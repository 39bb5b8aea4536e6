#pragma once
#include <functional>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A clickable element: tints its target graphic while pressed or when not interactable,
// and calls its listeners on a click.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  bool interactable = true;
  Color normalTint = Color::White();
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.62f, 0.62f, 0.62f, 0.75f};
  Graphic* targetGraphic = nullptr;  // default: the graphic on the same object

  void AddListener(std::function<void()> action) { listeners_.push_back(std::move(action)); }
  void RemoveAllListeners() { listeners_.clear(); }
  void SetInteractable(bool value);
  bool IsPressed() const { return pressed_; }
  int ClickCount() const { return clicks_; }
  // Runs the listeners as a click would (when interactable).
  void Click();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ReleasePress();
  void ApplyTint();

 private:
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
  int clicks_ = 0;
};

}  // namespace engine
