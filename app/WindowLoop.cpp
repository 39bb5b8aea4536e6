#include "app/WindowLoop.h"

#include <iostream>

#include "engine/platform/DesktopShareSheet.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/SdlClipboard.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/WindowIcon.h"
#include "engine/storage/Files.h"

#ifdef __EMSCRIPTEN__
#include "app/PageProbe.h"
#endif

namespace app {
namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

// The game lays itself out for the window's new shape. Some desktops report a minimised
// window as one of no size: there is nothing to lay out then, and the size it comes back
// with is reported again.
void ResizeScreen(engine::Engine& e, engine::Vec2i size) {
  if (size.x > 0 && size.y > 0) e.SetScreenSize(size);
}

// A message box over the window; on a video driver without a screen (dummy, offscreen)
// the line on stderr has to do.
void ShowMessage(SDL_Window* window, const std::string& text) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name == "dummy" || name == "offscreen" || name == "emscripten") return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Featherloop", text.c_str(), window);
}

// The reason the game gave up its start.
void ShowStartFailure(SDL_Window* window, const std::string& reason) {
  ShowMessage(window, "Featherloop cannot start.\n\n" + reason);
}

}  // namespace

WindowLoop::WindowLoop(const Options& options) : options_(options) {}

WindowLoop::~WindowLoop() {
  game_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_) SDL_Quit();
}

engine::Vec2i WindowLoop::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// Window coordinates to renderer pixels (they differ on high-density displays).
engine::Vec2 WindowLoop::ToPixels(int x, int y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const engine::Vec2i out = OutputSize();
  return {float(x) * float(out.x) / float(ww), float(y) * float(out.y) / float(wh)};
}

bool WindowLoop::Open() {
  sdl_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!sdl_) {
    std::cerr << "cannot start SDL: " << SDL_GetError() << "\n";
    return status_ = 2, false;
  }
  const engine::Vec2i size = options_.screenGiven ? options_.screen : engine::Vec2i{kWindowWidth, kWindowHeight};
  window_ = SDL_CreateWindow("Featherloop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::cerr << "cannot open the window: " << SDL_GetError() << "\n";
    return status_ = 2, false;
  }
  catalog_ = GameInstance::CatalogFolder(options_);
  std::string iconError;
  if (!engine::SetWindowIcon(window_, catalog_ / "Icon/featherloop.png", iconError)) std::cerr << iconError << "\n";
  // SDL's software renderer (no graphics driver, or asked for) hands its frame to the
  // window's surface. Left to itself SDL may carry that surface through an OpenGL texture,
  // which on a machine without a graphics card is Mesa drawing it again on the processor
  // (as much again as the frame itself); the window system's own image is the direct way.
  // The hardware renderers have no window surface and are not touched. The variable of
  // the same name in the environment still decides when it is set.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::cerr << "cannot create a renderer: " << SDL_GetError() << "\n";
    return status_ = 2, false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // SDL's software renderer reports the vsync it was asked for, but on a window surface
  // with nothing behind it to wait for a frame it returns at once: the loop would draw as
  // fast as it can, a core's worth of frames nobody sees. Only a hardware renderer's
  // vsync is waited on; the rest is paced here.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;

  std::string error;
  dataFolder_ = engine::ResolveDataFolder(options_.dataDir, error);
  if (dataFolder_.empty()) std::cerr << error << " (settings will not be kept)\n";
  // A second copy on the same folder would write over the first one's saves: it says so
  // and closes.
  if (!dataFolder_.empty()) folderLock_.emplace(dataFolder_);
  if (folderLock_ && folderLock_->InUse()) {
    std::cerr << folderLock_->InUseMessage() << "\n";
    ShowMessage(window_, folderLock_->InUseMessage());
    return status_ = 2, false;
  }
  game_ = MakeGame();
  last_ = SDL_GetPerformanceCounter();
  frequency_ = double(SDL_GetPerformanceFrequency());
  return true;
}

// The game as a new process has it: made at the start, and again when the game asks to
// start over (it took in a save from elsewhere).
std::unique_ptr<GameInstance> WindowLoop::MakeGame() {
  InstanceSetup setup;
  setup.options = options_;
  setup.options.screen = OutputSize();
  setup.catalog = catalog_;
  setup.dataFolder = dataFolder_;
  setup.renderer = std::make_unique<engine::SdlRenderBackend>(renderer_);
  auto mixer = std::make_unique<engine::SdlMixerBackend>();
  if (mixer->IsOpen()) setup.audio = std::move(mixer);
  setup.urlOpener = std::make_unique<engine::DesktopUrlOpener>();
  setup.shareSheet = std::make_unique<engine::DesktopShareSheet>();
  setup.clipboard = std::make_unique<engine::SdlClipboard>();
  auto game = std::make_unique<GameInstance>(std::move(setup));
#ifdef __EMSCRIPTEN__
  PageProbe::Watch(&game->Engine());
#endif
  return game;
}

void WindowLoop::WaitWhilePaused() const {
  if (game_ && game_->Engine().lifecycle.IsPaused()) SDL_WaitEventTimeout(nullptr, 250);
}

void WindowLoop::Handle(const SDL_Event& ev, engine::Engine& e) {
  switch (ev.type) {
    case SDL_QUIT: running_ = false; break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) e.lifecycle.Post(engine::LifecycleEvent::Pause);
      if (ev.window.event == SDL_WINDOWEVENT_RESTORED) e.lifecycle.Post(engine::LifecycleEvent::Resume);
#ifdef __EMSCRIPTEN__
      // A page is hidden (another tab, the phone's home screen) rather than minimised.
      if (ev.window.event == SDL_WINDOWEVENT_HIDDEN) e.lifecycle.Post(engine::LifecycleEvent::Pause);
      if (ev.window.event == SDL_WINDOWEVENT_SHOWN) e.lifecycle.Post(engine::LifecycleEvent::Resume);
#endif
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) e.lifecycle.Post(engine::LifecycleEvent::FocusGained);
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) e.lifecycle.Post(engine::LifecycleEvent::FocusLost);
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ResizeScreen(e, OutputSize());
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
      e.input.PushPointer(ev.type == SDL_MOUSEBUTTONDOWN ? engine::PointerAction::Down : engine::PointerAction::Up, 0,
                          ToPixels(ev.button.x, ev.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
      e.input.PushPointer(engine::PointerAction::Move, 0, ToPixels(ev.motion.x, ev.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      e.input.PushWheel(ToPixels(x, y), {float(ev.wheel.x) * flip, float(ev.wheel.y) * flip});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const engine::Vec2i out = OutputSize();
      const engine::Vec2 p{ev.tfinger.x * float(out.x), ev.tfinger.y * float(out.y)};
      const auto action = ev.type == SDL_FINGERDOWN ? engine::PointerAction::Down
                          : ev.type == SDL_FINGERUP ? engine::PointerAction::Up
                                                    : engine::PointerAction::Move;
      e.input.PushPointer(action, static_cast<int>(ev.tfinger.fingerId) + 1, p);
      break;
    }
    case SDL_KEYDOWN:
      if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) e.input.PushBack();
      break;
    default: break;
  }
}

WindowLoop::Next WindowLoop::Step() {
  engine::Engine& e = game_->Engine();
  const bool wasPaused = e.lifecycle.IsPaused();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) Handle(ev, e);
  if (!running_) return Next::Stop;
  frameStart_ = SDL_GetPerformanceCounter();
  // The time spent in the background is no game time.
  const double dt = wasPaused ? 0.0 : double(frameStart_ - last_) / frequency_;
  last_ = frameStart_;
  e.Tick(dt);
  // The player chose to leave: the window closes as when its close button is pressed.
  if (e.lifecycle.QuitAsked()) return Next::Stop;
  // The old game goes without its save on quit: the new save is on disk already.
  if (e.lifecycle.RestartAsked()) {
    game_.reset();
    game_ = MakeGame();
    last_ = SDL_GetPerformanceCounter();
    return Next::Again;
  }
  if (e.lifecycle.HasFailed()) {
    ShowStartFailure(window_, e.lifecycle.Failure());
    status_ = 2;
    return Next::Stop;
  }
  return Next::Pace;
}

void WindowLoop::Pace() const {
  if (vsync_) return;
  // Without vsync, cap the frame rate the game asked for.
  const double frame = 1.0 / game_->Engine().TargetFrameRate();
  const double spent = double(SDL_GetPerformanceCounter() - frameStart_) / frequency_;
  if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000));
}

int WindowLoop::Close() {
  // A game that gave up its start has nothing of its own to save.
  if (game_ && status_ == 0) game_->Quit();
#ifdef __EMSCRIPTEN__
  PageProbe::Watch(nullptr);
#endif
  game_.reset();
  return status_;
}

}  // namespace app
