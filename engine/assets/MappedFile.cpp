/*
 * Opens a regular file, maps it read-only and unmaps it when the last shared owner lets go.
 */
#include "engine/assets/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return error = errno == ENOENT ? "no such asset" : std::strerror(errno), nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return error = "not a file", nullptr;
  }
  const auto size = size_t(st.st_size);
  // mmap refuses a length of zero, so an empty file gets a null pointer, which the destructor then
  // skips.
  void* data = size ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
  // Saved now, because close may overwrite errno before the message is made.
  const int mapError = errno;
  ::close(fd);  // the mapping keeps the file
  if (data == MAP_FAILED) return error = std::string("cannot map: ") + std::strerror(mapError), nullptr;
  return std::shared_ptr<const MappedFile>(new MappedFile(data, size));
}

MappedFile::~MappedFile() {
  if (data_) ::munmap(data_, size_);
}

}  // namespace engine
