/*
 * Finds the data folder and reads and replaces whole files in it, reporting failures through
 * strings or empty results. A write goes to a temporary neighbour, is flushed, and only then takes
 * the real name, so the order of those steps is what protects the old content. A read keeps a
 * missing file apart from one that exists but cannot be read.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

std::filesystem::path DataFolderPath(const std::string& override) {
  if (!override.empty()) return override;
  // A variable that is set but empty counts as unset here and for HOME below.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "featherloop";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "featherloop";
  return std::filesystem::current_path() / "featherloop-data";
}

std::filesystem::path ResolveDataFolder(const std::string& override, std::string& error) {
  std::filesystem::path dir = DataFolderPath(override);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    error = "cannot create the data folder '" + dir.string() + "': " + ec.message();
    return {};
  }
  return dir;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content, std::string& error) {
  // Being in the same folder keeps the rename within one file system. A leftover from a killed run
  // is truncated and reused.
  const std::filesystem::path tmp = path.string() + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write '" + tmp.string() + "': " + std::strerror(errno);
    return false;
  }
  size_t written = 0;
  // write may take only part of the bytes, so the loop goes on from what was accepted; empty
  // content skips it and yields an empty file.
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "cannot write '" + tmp.string() + "': " + std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    written += size_t(n);
  }
  // The data must be on the disk before the rename, or a crash could leave the new name on missing
  // content.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    error = "cannot flush '" + tmp.string() + "': " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot replace '" + path.string() + "': " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself must reach the disk too.
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // A failure here is not reported, as the new content already stands at path.
  if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

FileRead ReadFile(const std::filesystem::path& path) {
  FileRead out;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Only these two codes mean that nothing is there; other failures leave exists true and give a
    // reason.
    out.exists = errno != ENOENT && errno != ENOTDIR;
    if (out.exists) out.error = "cannot open '" + path.string() + "': " + std::strerror(errno);
    return out;
  }
  out.exists = true;
  struct stat info {};
  // A folder can be opened read-only, so it has to be caught here to get a clear message.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    out.error = "'" + path.string() + "' is a folder";
    return out;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.error = "cannot read '" + path.string() + "': " + std::strerror(errno);
      // Part of a file is never handed out as if it were the whole.
      out.text.clear();
      break;
    }
    if (n == 0) break;
    out.text.append(buffer, size_t(n));
  }
  ::close(fd);
  return out;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  FileRead read = ReadFile(path);
  // An empty file passes this test and gives an empty string, not nullopt.
  if (!read.exists || !read.error.empty()) return std::nullopt;
  return std::move(read.text);
}

}  // namespace engine
