/*
 * Pointer events and the enable hooks change the pressed flag or interactable, then ApplyTint
 * writes the matching colour to the target graphic; Click counts the click and calls the
 * listeners.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = Object().GetComponent<Graphic>();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
  // Otherwise a button disabled while held could come back tinted as pressed, since OnEnable
  // reapplies the flag as it stands.
  pressed_ = false;
  ApplyTint();
}

void Button::SetInteractable(bool value) {
  interactable = value;
  if (!value) pressed_ = false;
  ApplyTint();
}

void Button::ApplyTint() {
  if (!targetGraphic) return;
  // Disabled wins over pressed.
  targetGraphic->stateTint = !interactable ? disabledTint : pressed_ ? pressedTint : normalTint;
}

void Button::Click() {
  if (!interactable || !IsActiveAndEnabled()) return;
  // Counted before the listeners run, so one that reads ClickCount sees this click included.
  ++clicks_;
  // A listener may remove listeners or hide the button: run a copy.
  auto listeners = listeners_;
  for (auto& l : listeners) l();
}

void Button::OnPointerDown(PointerEventData&) {
  if (!interactable) return;
  pressed_ = true;
  ApplyTint();
}

void Button::ReleasePress() {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) { ReleasePress(); }

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine
