#pragma once
// Anything with a tint colour that fades can animate: sprites, UI graphics, world text.
#include "engine/core/Math.h"

namespace engine {

class IColorTarget {
 public:
  virtual ~IColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace engine
