/*
 * Keeps one value between two limits and shows it by moving the anchors of the fill and the
 * handle. Pointer presses and drags become a fraction of the slider's width, and go through
 * SetValue like calls from code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::NormalizedValue() const {
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float v, bool notify) {
  // std::clamp needs its bounds in order, so limits given in reverse are sorted here.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  // Compared after clamping and rounding, so a drag within one whole step does not notify. value_
  // is stored before the callback, which can read it.
  const bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify && onValueChanged) onValueChanged(value_);
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  if (fillRect) {
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {n, 1};
    fillRect->sizeDelta = {};
    fillRect->anchoredPosition = {};
  }
  if (handleRect) {
    // sizeDelta is left alone, since it is what gives the handle its width.
    handleRect->anchorMin = {n, 0};
    handleRect->anchorMax = {n, 1};
    handleRect->anchoredPosition = {};
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  const RectTransform* rt = Object().GetComponent<RectTransform>();
  if (!rt || !interactable) return;
  const RectF r = rt->Rect();
  const Vec2 local = rt->ScreenToLocal(screen);
  const float n = r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f) : 0;
  // With limits 10 and 20, a pointer three quarters along gives 17.5.
  SetValue(minValue + (maxValue - minValue) * n);
}

void Slider::OnPointerDown(PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace engine
