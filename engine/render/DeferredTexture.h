#pragma once
// A picture whose size is known at load (from its file's header) and whose pixels are
// read when it is first drawn. Sprites cut from it lay out and hit-test as from any
// texture; a start then reads only the pictures its first frames draw, and a picture
// never shown is never read. The first draw makes the backend's texture through `make`
// (on the main thread, inside that frame) and every later draw uses it.
#include <functional>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class DeferredTexture final : public Texture {
 public:
  using Make = std::function<std::shared_ptr<Texture>(IRenderBackend&)>;
  DeferredTexture(int width, int height, Make make) : Texture(width, height, Deferred{}), make_(std::move(make)) {}

  bool IsMade() const { return made_ != nullptr; }

 protected:
  const Texture& Resolve(IRenderBackend& backend) const override;

 private:
  mutable Make make_;
  mutable std::shared_ptr<Texture> made_;
};

}  // namespace engine
