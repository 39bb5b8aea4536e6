#pragma once
// What a renderer draws with during one frame: the backend, the world-to-screen mapping
// and the batch. Pictures of one texture drawn one after another go to the backend as one
// draw; a picture of another texture, a clip or a layer draws the batch first, so the
// order on the screen is the order of drawing. The buffers are reused from frame to
// frame: drawing allocates nothing once they have grown.
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

class RenderContext {
 public:
  RenderContext(IRenderBackend& backend, const Texture& white) : backend_(backend), white_(white) {
    batchVertices_.resize(4096);
    batchIndices_.resize(6144);
  }

  // For what the backend knows (text layout, sizes). Clip and layer changes go through
  // the context, which draws its batch first.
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

  // Room in the batch for triangles of one texture: fill vertexCount vertices and
  // indexCount indices, the indices counting from base.
  struct Room {
    Vertex* vertices;
    int* indices;
    int base;
  };
  Room Append(const Texture* texture, int vertexCount, int indexCount);
  // Hands the batch to the backend.
  void FlushBatch();
  // nullptr: no clipping. Screen pixels.
  void SetClip(const RectF* rect);
  void BeginLayer();
  void EndLayer(float alpha);

  // For code that writes its own triangles: the vectors are empty when handed out, and
  // Flush draws what was written into them with that texture (after the batch).
  std::vector<Vertex>& Vertices();
  std::vector<int>& Indices();
  void Flush(const Texture* texture);

 private:
  // A picture read on first use is read here, at its first draw.
  const Texture* Drawn(const Texture* t) { return t ? &t->ForDrawing(backend_) : nullptr; }

  IRenderBackend& backend_;
  const Texture& white_;
  // The batch: sized to their capacity, the counts say how much is in use.
  std::vector<Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  int vertexCount_ = 0;
  int indexCount_ = 0;
  const Texture* batchTexture_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
