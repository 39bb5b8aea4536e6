#pragma once
// A file of the catalog mapped into memory, read-only: its pages are read when touched,
// so a large file of which little is used (a font collection whose other scripts the
// game never draws) costs no read, no copy and no zero-filled buffer. The catalog's files
// are not written while the game runs.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class MappedFile {
 public:
  // nullptr (and why) when the file cannot be opened or mapped; an empty file maps to no
  // bytes.
  static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path, std::string& error);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const unsigned char* Data() const { return static_cast<const unsigned char*>(data_); }
  size_t Size() const { return size_; }

 private:
  MappedFile(void* data, size_t size) : data_(data), size_(size) {}
  void* data_;
  size_t size_;
};

}  // namespace engine
