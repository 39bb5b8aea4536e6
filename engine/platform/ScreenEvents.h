#pragma once
// Changes of the screen's size from the platform: the desktop window resized, a phone
// turned or split. The engine takes a new size at once (the next frame is drawn at it)
// and tells its listeners in the platform-events stage, before the pointer events, so
// that the game has laid itself out for the new shape before a touch is hit-tested.
#include <optional>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Math.h"
#include "engine/core/SafeList.h"

namespace engine {

class IScreenListener {
 public:
  virtual ~IScreenListener() = default;
  virtual void OnScreenResize(Vec2i size) = 0;
};

class ScreenEvents : public CurrentInstance<ScreenEvents> {
 public:
  void Add(IScreenListener& l) { listeners_.Add(&l); }
  void Remove(IScreenListener& l) { listeners_.Remove(&l); }
  // Several changes before the next delivery are heard as the last of them: a window
  // dragged to a new size reports every step on the way.
  void Post(Vec2i size) { pending_ = size; }
  void Dispatch();

 private:
  SafeList<IScreenListener> listeners_;
  std::optional<Vec2i> pending_;
};

}  // namespace engine
