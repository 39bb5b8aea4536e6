#pragma once
// A typed checked reference to a scene object, or to a component on one. Get() is the
// target while its object lives, and null from the moment the object is destroyed (not
// only once it is freed at the end of the frame) or handed back to its pool, which moves
// the object's generation on. Whatever outlives a frame — a routine between two waits —
// holds its objects this way rather than by raw pointer, and resolves after every wait.
//
// The check is on the object the target sits on: a component is never taken off its
// object, so it lives exactly as long. Refer to a pooled object through a component on its
// root (the object the pool hands out): the pool moves only that object's generation.
#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T& target) : target_(&target), object_(ObjectOf(target).Ref()) {}

  T* Get() const { return target_ && SceneObject::Resolve(object_) ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return target_ == other.target_ && object_ == other.object_; }

 private:
  static const SceneObject& ObjectOf(const SceneObject& object) { return object; }
  static const SceneObject& ObjectOf(const Component& component) { return component.Object(); }

  T* target_ = nullptr;
  ObjectRef object_;
};

}  // namespace engine
