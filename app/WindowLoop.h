#pragma once
// The window's game, a frame at a time: the window and its renderer, the game made on
// them (again when it asks to start over), and one step of the loop that feeds it the
// window's events and ticks it. A desktop loop calls Step, then Pace, until Step says
// stop; a browser calls Step from its own frame callback and never waits.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/GameInstance.h"
#include "engine/storage/DataFolderLock.h"

namespace app {

class WindowLoop {
 public:
  explicit WindowLoop(const Options& options);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Opens the window, the renderer and the game; false with the exit status (Status) when
  // one of them cannot be had.
  bool Open();
  enum class Next { Pace, Again, Stop };
  // One frame: the window's events, then a tick. Pace: the frame ran and the rest of its
  // time may be slept; Again: the game started over, go on at once; Stop: the game ends
  // (closed, quit, or failed to start: Status).
  Next Step();
  // In the background there is nothing to run or draw: waits a while for the platform.
  void WaitWhilePaused() const;
  // Without vsync, sleeps what is left of the frame the game asked for.
  void Pace() const;
  // The game quits (its save on quit runs unless it gave up its start) and goes, with the
  // window; the exit status.
  int Close();
  int Status() const { return status_; }
  SDL_Window* Window() const { return window_; }
  engine::Engine* Current() const { return game_ ? &game_->Engine() : nullptr; }

 private:
  std::unique_ptr<GameInstance> MakeGame();
  void Handle(const SDL_Event& ev, engine::Engine& e);
  engine::Vec2 ToPixels(int x, int y) const;
  engine::Vec2i OutputSize() const;

  Options options_;
  bool sdl_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  std::filesystem::path catalog_;
  std::filesystem::path dataFolder_;
  std::optional<engine::DataFolderLock> folderLock_;
  std::unique_ptr<GameInstance> game_;
  Uint64 last_ = 0;
  Uint64 frameStart_ = 0;
  double frequency_ = 1;
  bool running_ = true;
  int status_ = 0;
};

}  // namespace app
