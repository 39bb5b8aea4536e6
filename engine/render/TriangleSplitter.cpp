#include "engine/render/TriangleSplitter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// The renderer multiplies a texel coordinate by four times the triangle's doubled area in
// pixels. With every side shorter than L the doubled area is below L² (two sides from one
// corner, each shorter than L), so L² times the deepest texel coordinate below 2^29 keeps
// the product below 2^31.
constexpr double kLimit = double(1 << 29);
// Each cut halves the sides: far more cuts than a frame's sides (below 2^15 pixels) need.
constexpr int kDeepest = 24;

Vec2 Snapped(Vec2 p) { return {std::nearbyint(p.x), std::nearbyint(p.y)}; }

bool Before(Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

double LengthSquared(Vec2 a, Vec2 b) {
  const double dx = double(b.x) - double(a.x), dy = double(b.y) - double(a.y);
  return dx * dx + dy * dy;
}

// The whole pixel nearest the side's middle, with what lies there along the side. Worked
// out from the side's ends in one order, whichever way round a triangle lists them.
Vertex CutPoint(const Vertex& p, const Vertex& q) {
  const bool swap = Before(q.position, p.position);
  const Vertex& a = swap ? q : p;
  const Vertex& b = swap ? p : q;
  const Vec2 m = Snapped((a.position + b.position) * 0.5f);
  const double dx = double(b.position.x) - double(a.position.x), dy = double(b.position.y) - double(a.position.y);
  const double along = ((double(m.x) - a.position.x) * dx + (double(m.y) - a.position.y) * dy) / (dx * dx + dy * dy);
  const double t = std::clamp(along, 0.0, 1.0);
  const auto lerp = [t](float from, float to) { return float(double(from) + (double(to) - double(from)) * t); };
  Vertex v;
  v.position = m;
  v.uv = {lerp(a.uv.x, b.uv.x), lerp(a.uv.y, b.uv.y)};
  v.color = {lerp(a.color.r, b.color.r), lerp(a.color.g, b.color.g), lerp(a.color.b, b.color.b),
             lerp(a.color.a, b.color.a)};
  return v;
}

Vertex OnWholePixels(Vertex v) {
  v.position = Snapped(v.position);
  return v;
}

bool Valid(const int* k, int vertexCount) {
  return std::all_of(k, k + 3, [vertexCount](int i) { return i >= 0 && i < vertexCount; });
}

}  // namespace

bool TriangleSplitter::Long(const Vertex& a, const Vertex& b) const {
  return LengthSquared(Snapped(a.position), Snapped(b.position)) >= longestSquared_;
}

bool TriangleSplitter::Split(const Vertex* v, int count, const int* k, int indexCount, Vec2i textureSize) {
  float deepest = 0;
  for (int i = 0; i < count; ++i)
    deepest =
        std::max({deepest, std::abs(v[i].uv.x) * float(textureSize.x), std::abs(v[i].uv.y) * float(textureSize.y)});
  if (deepest < 1) return false;
  longestSquared_ = kLimit / double(deepest);
  bool any = false;
  for (int t = 0; t + 3 <= indexCount && !any; t += 3) {
    // SDL refuses a draw with an index outside it: nothing to cut.
    if (!Valid(k + t, count)) return false;
    const Vertex &a = v[k[t]], &b = v[k[t + 1]], &c = v[k[t + 2]];
    any = Long(a, b) || Long(b, c) || Long(c, a);
  }
  if (!any) return false;
  vertices_.assign(v, v + count);
  indices_.clear();
  for (int t = 0; t + 3 <= indexCount; t += 3) {
    const Vertex &a = v[k[t]], &b = v[k[t + 1]], &c = v[k[t + 2]];
    if (Valid(k + t, count) && (Long(a, b) || Long(b, c) || Long(c, a))) {
      Cut(OnWholePixels(a), OnWholePixels(b), OnWholePixels(c), 0);
    } else {
      indices_.insert(indices_.end(), k + t, k + t + 3);
    }
  }
  return true;
}

// Cut at the middle of each long side: one such side makes two pieces, two make three,
// three make four; each piece is cut again while one of its sides is long.
void TriangleSplitter::Cut(const Vertex& a, const Vertex& b, const Vertex& c, int depth) {
  const std::array<const Vertex*, 3> p{&a, &b, &c};
  const std::array<bool, 3> cut{Long(a, b), Long(b, c), Long(c, a)};  // side i runs from p[i] to p[i + 1]
  const int cuts = int(cut[0]) + int(cut[1]) + int(cut[2]);
  if (cuts == 0 || depth >= kDeepest) return Emit(a, b, c);
  const int next = depth + 1;
  if (cuts == 3) {
    const Vertex ab = CutPoint(a, b), bc = CutPoint(b, c), ca = CutPoint(c, a);
    Cut(a, ab, ca, next);
    Cut(ab, b, bc, next);
    Cut(ca, bc, c, next);
    Cut(ab, bc, ca, next);
    return;
  }
  // Turned (the winding kept) so that the cut sides come first: x to y, then y to z.
  int first = 0;
  if (cuts == 1)
    first = cut[0] ? 0 : (cut[1] ? 1 : 2);
  else
    first = !cut[2] ? 0 : (!cut[0] ? 1 : 2);
  const Vertex& x = *p[size_t(first)];
  const Vertex& y = *p[size_t((first + 1) % 3)];
  const Vertex& z = *p[size_t((first + 2) % 3)];
  const Vertex xy = CutPoint(x, y);
  if (cuts == 1) {
    Cut(x, xy, z, next);
    Cut(xy, y, z, next);
    return;
  }
  const Vertex yz = CutPoint(y, z);
  Cut(xy, y, yz, next);
  Cut(x, xy, yz, next);
  Cut(x, yz, z, next);
}

void TriangleSplitter::Emit(const Vertex& a, const Vertex& b, const Vertex& c) {
  const int first = int(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

}  // namespace engine
