#pragma once
// The desktop's URL opener (SDL_OpenURL: the system's handler for the address, never a
// shell command line built from it).
#include "engine/platform/IUrlOpener.h"

namespace engine {

class DesktopUrlOpener final : public IUrlOpener {
 public:
  bool Open(const std::string& url, std::string& error) override;
};

}  // namespace engine
