#pragma once
// What a renderer draws with during one frame: the backend, the world-to-screen mapping
// and reusable vertex buffers (so drawing allocates nothing once they have grown).
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

class RenderContext {
 public:
  RenderContext(IRenderBackend& backend, const Texture& white) : backend_(backend), white_(white) {
    vertices_.reserve(1024);
    indices_.reserve(1536);
  }

  IRenderBackend& Backend() { return backend_; }
  const Texture& White() const { return white_; }
  Vec2i screen;
  Affine2D worldToScreen;
  Affine2D objectToScreen;  // of the renderer being drawn

  // A quad from four screen corners (bottom-left, bottom-right, top-right, top-left of the
  // picture) and the texture rectangle in texture pixels.
  void Quad(const Texture* texture, const Vec2 corners[4], RectF texRect, Color color);
  // The sprite's rectangle, mapped to the screen by the given matrix from sprite units.
  void SpriteQuad(const Sprite& sprite, const Affine2D& unitsToScreen, Color color, bool flipX = false,
                  bool flipY = false);
  // Nine quads: corners keep their size, edges and centre stretch to size (sprite units).
  void SlicedSprite(const Sprite& sprite, const Affine2D& unitsToScreen, Vec2 size, Color color);
  // The rectangle from..to (in m's space) with texRect on it, in pieces small enough on the
  // screen for every backend to sample right.
  void QuadPieces(const Texture* texture, const Affine2D& m, Vec2 from, Vec2 to, RectF texRect, Color color);

  std::vector<Vertex>& Vertices() { return vertices_; }
  std::vector<int>& Indices() { return indices_; }
  void Flush(const Texture* texture);

 private:
  IRenderBackend& backend_;
  const Texture& white_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
