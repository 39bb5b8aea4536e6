/*
 * Tells the listeners the pending size, if there is one.
 */
#include "engine/platform/ScreenEvents.h"

namespace engine {

void ScreenEvents::Dispatch() {
  if (!pending_) return;
  const Vec2i size = *pending_;
  // Cleared first, so a size posted by a listener waits for the next Dispatch.
  pending_.reset();
  listeners_.ForEach([size](IScreenListener& l) { l.OnScreenResize(size); });
}

}  // namespace engine
