/*
 * Skips the base release while a drag runs, so OnPointerClick makes that call itself before the
 * base click.
 */
#include "game/ui/Button_Stan.h"

namespace game {

void Button_Stan::OnPointerUp(engine::PointerEventData& e) {
  if (!e.dragging) engine::Button::OnPointerUp(e);
}

void Button_Stan::OnPointerClick(engine::PointerEventData& e) {
  engine::Button::OnPointerUp(e);
  engine::Button::OnPointerClick(e);
}

}  // namespace game
