#pragma once
// A ribbon left behind a moving object: points older than `time` seconds fade out; the
// width and colour run from start to end along the trail. A fixed ring of points, so it
// allocates nothing while it runs.
#include <array>

#include "engine/anim/AnimationStage.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer, public IAnimated {
 public:
  float time = 0.5f;
  float startWidth = 0.3f;
  float endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.05f;
  bool emitting = true;

  void Clear() { count_ = 0; }
  int PointCount() const { return count_; }

  void Advance(float deltaTime, float unscaledDeltaTime) override;
  void Draw(RenderContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr int kCapacity = 96;
  struct Point {
    Vec2 position;
    float age;
  };
  const Point& At(int i) const { return points_[size_t((head_ + i) % kCapacity)]; }
  std::array<Point, kCapacity> points_{};
  int head_ = 0;
  int count_ = 0;
};

}  // namespace engine
