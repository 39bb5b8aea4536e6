/*
 * Records where its object has been and draws that path as a strip of quads. It is registered with
 * the current AnimationStage from enable to disable. Advance ages, drops and adds points in the
 * ring, and Draw only reads them.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  if (AnimationStage* stage = AnimationStage::Current()) stage->Add(*this);
  Clear();
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  if (AnimationStage* stage = AnimationStage::Current()) stage->Remove(*this);
}

void TrailRenderer::Advance(float dt, float) {
  for (int i = 0; i < count_; ++i) points_[size_t((head_ + i) % kCapacity)].age += dt;
  // Points are stored oldest first, so dropping from the front stops at the first one young
  // enough.
  while (count_ > 0 && At(0).age > time) {
    head_ = (head_ + 1) % kCapacity;
    --count_;
  }
  if (!emitting) return;
  const Vec2 here = Object().Position().XY();
  if (count_ > 0 && (At(count_ - 1).position - here).Length() < minVertexDistance) return;
  // When full, the oldest point makes room: with head_ 0 and 96 points, head_ becomes 1 and the
  // new point lands in slot 0.
  if (count_ == kCapacity) {
    head_ = (head_ + 1) % kCapacity;
    --count_;
  }
  points_[size_t((head_ + count_) % kCapacity)] = {here, 0};
  ++count_;
}

void TrailRenderer::Draw(RenderContext& ctx) {
  if (count_ < 2) return;
  // Two vertices per point and two triangles per gap: 3 points need 6 vertices and 12 indices.
  const RenderContext::Room room = ctx.Append(&ctx.White(), count_ * 2, (count_ - 1) * 6);
  Vertex* v = room.vertices;
  int* idx = room.indices;
  for (int i = 0; i < count_; ++i) {
    const Point& p = At(i);
    const Vec2 prev = At(i > 0 ? i - 1 : 0).position;
    const Vec2 next = At(i < count_ - 1 ? i + 1 : count_ - 1).position;
    Vec2 dir = next - prev;
    const float len = dir.Length();
    // Coinciding neighbours give no direction, so a fixed one avoids dividing by zero.
    dir = len > 0 ? dir / len : Vec2{1, 0};
    // 0 at the head of the trail (newest point), 1 at its oldest end.
    const float t = time > 0 ? std::min(1.0f, p.age / time) : 1.0f;
    const float half = Lerp(startWidth, endWidth, t) * 0.5f;
    const Vec2 normal{-dir.y * half, dir.x * half};
    const Color c = Lerp(startColor, endColor, t);
    *v++ = {ctx.worldToScreen.Apply(p.position + normal), c, {0.5f, 0.5f}};
    *v++ = {ctx.worldToScreen.Apply(p.position - normal), c, {0.5f, 0.5f}};
    if (i > 0) {
      const int b = room.base + (i - 1) * 2;
      for (int k : {b, b + 1, b + 2, b + 1, b + 3, b + 2}) *idx++ = k;
    }
  }
}

}  // namespace engine
