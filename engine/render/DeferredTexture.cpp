#include "engine/render/DeferredTexture.h"

namespace engine {

// A make that fails has said why (it is the loader's to log); the texture then stands for
// itself, which a backend draws as a texture it does not know.
const Texture& DeferredTexture::Resolve(IRenderBackend& backend) const {
  if (!made_ && make_) {
    made_ = make_(backend);
    make_ = nullptr;
  }
  if (made_) return *made_;
  return *this;
}

}  // namespace engine
