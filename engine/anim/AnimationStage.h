#pragma once
// Everything advanced in the animation stage of a tick besides tweens: animators,
// particle emitters and trails register here while they are enabled.
#include "engine/core/CurrentInstance.h"
#include "engine/core/SafeList.h"

namespace engine {

class IAnimated {
 public:
  virtual ~IAnimated() = default;
  virtual void Advance(float deltaTime, float unscaledDeltaTime) = 0;
};

class AnimationStage : public CurrentInstance<AnimationStage> {
 public:
  void Add(IAnimated& a) { items_.Add(&a); }
  void Remove(IAnimated& a) { items_.Remove(&a); }
  void Advance(float dt, float unscaledDt) {
    items_.ForEach([dt, unscaledDt](IAnimated& a) { a.Advance(dt, unscaledDt); });
  }
  size_t Count() const { return items_.Size(); }

 private:
  SafeList<IAnimated> items_;
};

}  // namespace engine
