#pragma once
// Shares a screenshot of the game: a routine of one step per frame runs `before` (show
// the logo, hide the buttons), removes the last screenshot, asks the platform for a new
// one, runs `after`; then a second routine waits up to a second for the file and hands
// it to the share sheet. A screenshot that does not come (no renderer draws the frame)
// is not shared, and the player sees nothing more.
#include <filesystem>
#include <functional>

#include "engine/sched/Scheduler.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/Singleton.h"

namespace game {

class ShareControl : public Singleton<ShareControl> {
 public:
  static constexpr const char* SHARE_PHOTO_NAME = "ScreenShot.png";
  static constexpr float WAITTING_TIME = 1;
  // The screenshot in the data folder.
  static std::filesystem::path PHOTO_PATH_NAME();

  // A share asked for while one runs is ignored.
  static void Share(std::function<void()> before, std::function<void()> after);
  bool IsSharing() const { return routine_.IsActive(); }

 private:
  friend class Singleton<ShareControl>;
  ShareControl() = default;
  static engine::Async<void> Steps(std::function<void()> before, std::function<void()> after);
  static engine::Async<void> WaitAndShare();
  static void ShowWhereItWent(const std::filesystem::path& where);
  engine::ScopedRoutine routine_;
};

}  // namespace game
