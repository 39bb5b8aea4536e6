#pragma once
// The persistent data folder and whole-file writes that never leave a half-written file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// --data-dir when given, else $XDG_DATA_HOME/featherloop, else ~/.local/share/featherloop;
// created when missing. Empty (with error) when it cannot be created.
std::filesystem::path ResolveDataFolder(const std::string& override, std::string& error);
// The same folder, neither made nor looked at.
std::filesystem::path DataFolderPath(const std::string& override);

// Writes to a temporary file beside path, flushes it to the disk, then renames it over
// path: a reader sees the old content or the new, never a mix.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, std::string& error);

// A whole file, never an exception: missing (exists false), its bytes, or why what stands
// at the path cannot be read (a folder, no permission, a read error, a loop of links).
struct FileRead {
  bool exists = false;
  std::string text;
  std::string error;
};
FileRead ReadFile(const std::filesystem::path& path);
// The bytes of a file that could be read whole, else nullopt.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
