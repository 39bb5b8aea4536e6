#pragma once
// The desktop's share sheet: a desktop has none, so the shared picture is copied into the
// user's pictures folder as "Featherloop-<local time>.png", where the player finds it to
// send on. The folder is XDG_PICTURES_DIR from the environment, else the one named in
// ~/.config/user-dirs.dirs (XDG_CONFIG_HOME when set), else ~/Pictures.
#include <filesystem>
#include <string>

#include "engine/platform/IShareSheet.h"

namespace engine {

class DesktopShareSheet final : public IShareSheet {
 public:
  std::filesystem::path Share(const std::filesystem::path& file, const DateTime& now, std::string& error) override;

  static std::filesystem::path PicturesFolder();
  // The folder a user-dirs.dirs text names as XDG_PICTURES_DIR ("$HOME/…" or an absolute
  // path), or empty when it names none.
  static std::filesystem::path PicturesFolderFrom(const std::string& userDirs, const std::filesystem::path& home);
  // "Featherloop-2026-12-23_09-00-00.png": no colons, which some file systems refuse.
  static std::string CopyName(const DateTime& now);
};

}  // namespace engine
