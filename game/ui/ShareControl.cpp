/*
 * Runs a share as one coroutine held in routine_, whose activity also serves as the lock against a
 * second share. Steps awaits WaitAndShare inside the same routine, so the lock lasts until the
 * picture is handed over or given up. The two halves meet at the screenshot's path: the old file
 * is removed first, so a file found there later is taken for the new picture.
 */
#include "game/ui/ShareControl.h"

#include <system_error>

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/Common.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/ShareNote.h"

namespace game {

// Without a running engine the folder is empty and the result is the bare file name, a relative
// path.
std::filesystem::path ShareControl::PHOTO_PATH_NAME() {
  const engine::Engine* e = engine::Engine::Current();
  return (e ? e->DataFolder() : std::filesystem::path()) / SHARE_PHOTO_NAME;
}

void ShareControl::Share(std::function<void()> before, std::function<void()> after) {
  ShareControl& self = Instance();
  engine::Engine* e = engine::Engine::Current();
  // When the request is dropped here, neither callback is called.
  if (!e || self.IsSharing()) return;
  self.routine_ = e->scheduler.Start(Steps(std::move(before), std::move(after)));
}

// One step per frame, so the frame captured shows what `before` set up.
engine::Async<void> ShareControl::Steps(std::function<void()> before, std::function<void()> after) {
  if (before) before();
  co_await engine::NextFrame{};
  std::error_code ec;
  // The error_code overload reports a failure instead of throwing, and a missing file, as on the
  // first share, is no error.
  std::filesystem::remove(PHOTO_PATH_NAME(), ec);
  co_await engine::NextFrame{};
  engine::Engine::Current()->phone.CaptureScreen(PHOTO_PATH_NAME());
  co_await engine::NextFrame{};
  if (after) after();
  co_await engine::NextFrame{};
  co_await WaitAndShare();
}

engine::Async<void> ShareControl::WaitAndShare() {
  engine::Engine& e = *engine::Engine::Current();
  const std::filesystem::path photo = PHOTO_PATH_NAME();
  // The file is looked for before the time is tested, so one that arrives on the last pass is
  // still shared. With frames of 0.25 s the checks fall at 0, 0.25, 0.5, 0.75 and 1.
  for (float waited = 0;; waited += e.clock.DeltaTime()) {
    std::error_code ec;
    if (std::filesystem::exists(photo, ec)) {
      ShowWhereItWent(e.phone.ShareFile(photo, Common::Now()));
      co_return;
    }
    if (waited >= WAITTING_TIME) {
      engine::Log::Info("no screenshot came within a second: nothing is shared");
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// The picture's folder and name, e.g. "Pictures/Featherloop-2026-12-23_09-00-00.png".
void ShareControl::ShowWhereItWent(const std::filesystem::path& where) {
  // An empty path means there is no place to name, so no note appears.
  if (where.empty()) return;
  auto* scenes = engine::SceneManager::Current();
  ShareNote* note = scenes ? scenes->FindComponent<ShareNote>() : nullptr;
  const auto* texts = ResourceStation::HasInstance() && ResourceStation::Instance().HasTable(LocalizationTable::kName)
                          ? ResourceStation::Instance().LoadedTable<LocalizationTable>()
                          : nullptr;
  if (!note || !texts) return;
  const std::string shown = (where.parent_path().filename() / where.filename()).string();
  note->Show(engine::Format(texts->LocalizationText("Share_Saved"), shown));
}

}  // namespace game
