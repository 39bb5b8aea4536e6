/*
 * Copies a shared picture into the player's pictures folder under a name built from the local
 * time. Share asks PicturesFolder for the target, creates it when absent, picks a name not yet
 * taken and copies, leaving the source file in place. It returns the path of the copy, or an empty
 * path with the reason in error.
 */
#include "engine/platform/DesktopShareSheet.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "engine/storage/Files.h"

namespace engine {
namespace {

std::filesystem::path Home() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::path();
}

// A name not taken yet: two shares within one second keep both pictures.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path path = folder / name;
  const std::string stem = path.stem().string(), extension = path.extension().string();
  // Counting starts at 2: when "a.png" exists the next tries are "a-2.png", then "a-3.png".
  for (int n = 2; std::filesystem::exists(path); ++n) {
    std::string numbered = stem;
    numbered += '-';
    numbered += std::to_string(n);
    numbered += extension;
    path = folder / numbered;
  }
  return path;
}

}  // namespace

std::filesystem::path DesktopShareSheet::PicturesFolderFrom(const std::string& userDirs,
                                                            const std::filesystem::path& home) {
  std::istringstream lines(userDirs);
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(lines, line)) {
    const size_t start = line.find_first_not_of(" \t");
    // The key must be the first thing after any blanks, so a line commented out with '#' doesn't
    // match.
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // The first line with the key decides, whatever its value; later ones are not read.
    if (value.rfind("$HOME", 0) == 0) {
      if (home.empty()) return {};
      const std::string rest = value.substr(5);
      // The leading slash has to go: joining home with "/Pictures" would replace home altogether,
      // while "Pictures" is appended to it.
      return rest.empty() || rest == "/" ? home : home / rest.substr(rest.front() == '/' ? 1 : 0);
    }
    if (!value.empty() && value.front() == '/') return value;
    return {};  // a relative or unusual value: not trusted
  }
  return {};
}

std::filesystem::path DesktopShareSheet::PicturesFolder() {
  if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env) return env;
  const std::filesystem::path home = Home();
  std::filesystem::path config = home / ".config";
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) config = xdg;
  if (auto text = ReadWholeFile(config / "user-dirs.dirs"))
    if (auto folder = PicturesFolderFrom(*text, home); !folder.empty()) return folder;
  return home.empty() ? std::filesystem::path() : home / "Pictures";
}

std::string DesktopShareSheet::CopyName(const DateTime& now) {
  const CivilTime t = now.Local();
  // With a four-digit year the name takes 35 characters, well inside the buffer.
  char name[64];
  std::snprintf(name, sizeof name, "Featherloop-%04d-%02d-%02d_%02d-%02d-%02d.png", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return name;
}

std::filesystem::path DesktopShareSheet::Share(const std::filesystem::path& file, const DateTime& now,
                                               std::string& error) {
  const std::filesystem::path folder = PicturesFolder();
  if (folder.empty()) {
    error = "there is no pictures folder (HOME is not set)";
    return {};
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::path copy = FreeName(folder, CopyName(now));
  // If creating the folder failed, the copy isn't tried and ec still holds that first error for
  // the message; otherwise copy_file overwrites ec with its own result.
  if (ec || !std::filesystem::copy_file(file, copy, ec)) {
    error = "cannot copy '" + file.string() + "' to '" + copy.string() + "': " + ec.message();
    return {};
  }
  return copy;
}

}  // namespace engine
