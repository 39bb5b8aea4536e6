#pragma once
// Opens a web address the way the platform does (a phone's store app, a desktop's
// browser). The headless opener opens nothing: the harness only records the address.
#include <string>

namespace engine {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // False with a reason when the platform could not open it.
  virtual bool Open(const std::string& url, std::string& error) = 0;
};

class HeadlessUrlOpener final : public IUrlOpener {
 public:
  bool Open(const std::string&, std::string&) override { return true; }
};

}  // namespace engine
