#pragma once
// The desktop's clipboard through SDL (its video subsystem must be running: the window's).
#include "engine/platform/IClipboard.h"

namespace engine {

class SdlClipboard final : public IClipboard {
 public:
  bool SetText(const std::string& text, std::string& error) override;
  std::optional<std::string> GetText(std::string& error) override;
};

}  // namespace engine
