#pragma once
// The SDL2 backend: an SDL_Renderer on a window, or SDL's software renderer on a surface
// for headless frames that are written to PNG (byte-identical whatever the video driver).
#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlRenderBackend final : public IRenderBackend {
 public:
  // Draws into the given renderer (owned by the window), which must outlive the backend.
  explicit SdlRenderBackend(SDL_Renderer* renderer);
  // Owns a software renderer on a surface of the given size.
  static std::unique_ptr<SdlRenderBackend> CreateOffscreen(Vec2i size);
  ~SdlRenderBackend() override;

  std::shared_ptr<Texture> CreateTexture(const PixelImage& image) override;
  bool WantsPixels() const override { return true; }
  Vec2i OutputSize() const override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void SetClip(const RectF* rect) override;
  void BeginLayer() override;
  void EndLayer(float alpha) override;
  void EndFrame() override;
  bool ReadPixels(PixelImage& out) override;

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* surface_ = nullptr;  // offscreen target, owned
  bool ownsRenderer_ = false;
  std::vector<char> scratch_;    // SDL_Vertex array, reused
  std::shared_ptr<bool> alive_;  // textures outliving the backend must not touch it

  // The offscreen layer: one target texture the size of the frame, kept from frame to
  // frame. Only the part that was drawn is blended and then cleared again.
  bool PrepareLayer();
  SDL_Texture* layer_ = nullptr;
  Vec2i layerSize_;
  bool inLayer_ = false;
  Vec2 drawnMin_, drawnMax_;  // what the open layer holds, screen pixels
  RectF toClear_;             // left in the layer by the last one
};

}  // namespace engine
