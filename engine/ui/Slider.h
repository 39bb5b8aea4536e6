#pragma once
#include <functional>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// A horizontal slider: pressing or dragging sets the value from the pointer's position
// along its rectangle; the fill and the handle follow the value.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  std::function<void(float)> onValueChanged;

  float Value() const { return value_; }
  float NormalizedValue() const;
  void SetValue(float value, bool notify = true);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 protected:
  void Start() override { UpdateVisuals(); }

 private:
  void SetFromPointer(Vec2 screen);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace engine
