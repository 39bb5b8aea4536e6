#pragma once
// Cuts the large triangles of a draw for SDL's software renderer. That renderer finds a
// textured triangle's texels in 32-bit integers: a corner's texel coordinate times the
// triangle's doubled area in half pixels. A large triangle from far into a large picture
// overflows it (a popup's panel, 824 × 217 pixels from row 3034 of a 3330-row atlas) and
// reads far outside the picture: stray colours, or a crash.
//
// A triangle whose side is too long for the draw's deepest texel is cut at the middle of
// its long sides, again until no side is: the pieces then stay within the integers. The
// cut depends on the side alone (its two ends, whole pixels, and the draw), so the
// triangles on either side of a shared side cut it alike and meet without a gap or an
// overlap. A cut point lies on the whole pixel nearest the middle: on a level or upright
// side, that is on the side; on a slanted one, less than a pixel off it. The pieces take
// their texture coordinates and colours from where the cut point lies along the side.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class TriangleSplitter {
 public:
  // False when no triangle of the draw needs cutting: draw it as it is. Otherwise the draw
  // to hand over instead is in Vertices() and Indices(): the draw's vertices, followed by
  // the pieces' (three of their own each, shared with no other triangle), and the uncut
  // triangles in their place among the pieces. Positions are taken to whole pixels.
  // Every vertex of the draw counts towards its deepest texel, drawn by these indices or
  // not, so a part of the draw is cut as the whole of it is.
  bool Split(const Vertex* vertices, int vertexCount, const int* indices, int indexCount, Vec2i textureSize);
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  bool Long(const Vertex& a, const Vertex& b) const;
  void Cut(const Vertex& a, const Vertex& b, const Vertex& c, int depth);
  void Emit(const Vertex& a, const Vertex& b, const Vertex& c);

  double longestSquared_ = 0;  // a side at least this long (squared) is cut
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
