#pragma once
// What a browser test asks the page (web build only): the game's state as the harness
// dumps it, and where on the canvas a UI object or a board place is, in canvas pixels.
// Exported to the page's script as functions of plain C names.
#include "engine/Engine.h"

namespace app {

class PageProbe {
 public:
  // The engine of the running game; none while there is no game.
  static void Watch(engine::Engine* engine);
};

}  // namespace app
