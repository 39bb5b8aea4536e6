#include "app/WindowRunner.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/WindowLoop.h"

namespace app {

#ifdef __EMSCRIPTEN__

namespace {

// The page's frame callback: the browser calls it before each repaint. The loop is never
// destroyed: a page that ends is closed by its browser.
void PageFrame(void* arg) {
  auto* loop = static_cast<WindowLoop*>(arg);
  if (loop->Step() != WindowLoop::Next::Stop) return;
  loop->Close();
  emscripten_cancel_main_loop();
}

}  // namespace

int RunWindow(const Options& options) {
  auto* loop = new WindowLoop(options);
  if (!loop->Open()) return loop->Status();
  // At the browser's own frame rate; this call does not return.
  emscripten_set_main_loop_arg(PageFrame, loop, 0, 1);
  return 0;
}

#else

int RunWindow(const Options& options) {
  WindowLoop loop(options);
  if (!loop.Open()) return loop.Status();
  for (;;) {
    loop.WaitWhilePaused();
    const WindowLoop::Next next = loop.Step();
    if (next == WindowLoop::Next::Stop) break;
    if (next == WindowLoop::Next::Pace) loop.Pace();
  }
  return loop.Close();
}

#endif

}  // namespace app
