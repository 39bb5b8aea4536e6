#pragma once
// Draws a frame: the world renderers sorted by (group) layer, order, depth and age (a
// translucent sorting group through one offscreen layer), then the overlays (canvases)
// in their order. Sorting reuses its buffers: a steady frame
// allocates nothing.
#include <memory>
#include <vector>
#include "engine/core/CurrentInstance.h"

#include "engine/core/SafeList.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

class RenderSystem : public CurrentInstance<RenderSystem> {
 public:
  explicit RenderSystem(std::unique_ptr<IRenderBackend> backend);
  ~RenderSystem();

  IRenderBackend& Backend() { return *backend_; }
  void ReplaceBackend(std::unique_ptr<IRenderBackend> backend);
  const std::shared_ptr<Texture>& WhiteTexture() const { return white_; }

  void Add(Renderer& r) { renderers_.Add(&r); }
  void Remove(Renderer& r) { renderers_.Remove(&r); }
  void AddOverlay(IOverlay& o) { overlays_.Add(&o); }
  void RemoveOverlay(IOverlay& o) { overlays_.Remove(&o); }
  void AddCamera(Camera& c) { cameras_.Add(&c); }
  void RemoveCamera(Camera& c) { cameras_.Remove(&c); }
  Camera* MainCamera() const;

  Vec2i ScreenSize() const { return screen_; }
  void SetScreenSize(Vec2i s) { screen_ = s; }

  void Render();
  // The last frame drawn, read back (needs a backend that keeps pixels).
  bool Capture(PixelImage& out);
  size_t DrawnLastFrame() const { return drawn_; }

 private:
  struct Item {
    int groupLayer, groupOrder, groupId;
    int layer, order;
    float z;
    int id;
    Renderer* renderer;
    Affine2D world;
    float groupAlpha;  // below 1: the group is drawn through an offscreen layer
  };

  void DrawItems(RenderContext& ctx);
  void CountWithoutDrawing();
  static Renderer& ResolveParents(Renderer& r);

  std::unique_ptr<IRenderBackend> backend_;
  std::shared_ptr<Texture> white_;
  std::unique_ptr<RenderContext> context_;
  SafeList<Renderer> renderers_;
  SafeList<IOverlay> overlays_;
  SafeList<Camera> cameras_;
  std::vector<Item> items_;
  std::vector<IOverlay*> overlayOrder_;
  Vec2i screen_{1080, 1920};
  size_t drawn_ = 0;
};

}  // namespace engine
