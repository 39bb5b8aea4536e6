#pragma once
// Hands a file to the platform's share sheet. Share returns where the file went, for the
// short note the game shows (empty, with a reason, when it could not be shared). The
// headless sheet shares nothing further: the harness records the file.
#include <filesystem>
#include <string>

#include "engine/core/DateTime.h"

namespace engine {

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  virtual std::filesystem::path Share(const std::filesystem::path& file, const DateTime& now, std::string& error) = 0;
};

class HeadlessShareSheet final : public IShareSheet {
 public:
  std::filesystem::path Share(const std::filesystem::path& file, const DateTime&, std::string&) override {
    return file;
  }
};

}  // namespace engine
