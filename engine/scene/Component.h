#pragma once
// A behaviour attached to a scene object. The hooks run on the main thread:
//   Awake      once, when the object is first active in a loaded scene
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, before the first update pass after its first OnEnable
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, when the object (or the component) is destroyed, if it was awake
#include <cstdint>

namespace engine {

class SceneObject;
class BoxCollider2D;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *owner_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object, in a loaded scene.
  bool IsActiveAndEnabled() const { return live_; }

  // Physics: another collider started to overlap one of this object's colliders.
  virtual void OnTriggerEnter(BoxCollider2D& /*other*/) {}
  virtual void OnTriggerExit(BoxCollider2D& /*other*/) {}

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class SceneManager;
  void Refresh(bool objectLive);
  void RunStart();

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;
};

}  // namespace engine
