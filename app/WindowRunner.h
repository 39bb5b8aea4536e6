#pragma once
// The desktop window: portrait 540 × 960 by default and resizable, 60 frames a second
// at most (vsync where the renderer has it). Minimising pauses the game, restoring
// resumes it, focus is passed on, closing the window quits.
#include "app/CommandLine.h"

namespace app {

int RunWindow(const Options& options);

}  // namespace app
