#pragma once
// A node of the scene tree: a name, an active flag, a transform relative to its parent,
// components and children. The scene owns its root objects; an object owns its
// components and children. Everything else holds plain pointers or ObjectRefs.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// A checked reference: the instance id never repeats, and the generation changes when a
// pooled object is handed out again, so a stale reference is detected.
struct ObjectRef {
  int id = 0;
  uint32_t generation = 0;
  bool operator==(const ObjectRef&) const = default;
};

class SceneObject {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  static SceneObject* Resolve(ObjectRef ref);
  ObjectRef Ref() const { return {id_, generation_}; }
  int InstanceId() const { return id_; }
  uint32_t Generation() const { return generation_; }
  void BumpGeneration() { ++generation_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Activation.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Active in a loaded scene: components receive their hooks.
  bool IsLive() const;

  // Hierarchy.
  SceneObject* Parent() const { return parent_; }
  Scene* GetScene() const { return scene_; }
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t i) const { return children_[i].get(); }
  // A child by name, or a path of names separated by '/'.
  SceneObject* Find(std::string_view path) const;
  SceneObject* CreateChild(std::string name);
  SceneObject* AddChild(std::unique_ptr<SceneObject> child);
  // Moves the object under newParent (nullptr: a root of its scene). With keepWorld the
  // world position, rotation and scale stay as they are.
  void SetParent(SceneObject* newParent, bool keepWorld = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsChildOf(const SceneObject& ancestor) const;

  // Transform. Rotation is degrees about z, counterclockwise. The world matrix and depth
  // are kept until the object or one of its parents changes: a change marks the object
  // and everything below it, and the next read composes the parent's kept matrix with
  // the object's own.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    TransformChanged();
  }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    TransformChanged();
  }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    TransformChanged();
  }
  Affine2D LocalMatrix() const;
  Affine2D WorldMatrix() const {
    if (worldDirty_) UpdateWorld();
    return world_;
  }
  Vec3 Position() const {
    if (worldDirty_) UpdateWorld();
    return {world_.tx, world_.ty, worldZ_};
  }
  void SetPosition(Vec3 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec2 LossyScale() const;
  // Moves by delta in world space, or in the object's own rotated frame.
  void Translate(Vec3 delta, bool selfSpace);
  // Rotates the object about a world point; its orientation turns with it.
  void RotateAround(Vec3 worldPoint, float degrees);

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return components_[i].get(); }

  bool IsPendingDestroy() const { return pendingDestroy_; }

  // Changes whenever any object changes parent or gains a component: caches of what lies
  // up the tree (a renderer's sorting group) compare against it.
  static uint64_t HierarchyVersion() { return hierarchyVersion_; }

 private:
  friend class Scene;
  friend class SceneManager;
  void Attach(std::unique_ptr<Component> c);
  // Marks the kept world transform of this object and of everything below it as stale.
  // An object already marked has its whole subtree marked: the walk stops there.
  void TransformChanged() {
    if (!worldDirty_) MarkWorldDirty();
  }
  void MarkWorldDirty();
  void UpdateWorld() const;
  void Propagate();
  void SetSceneRecursive(Scene* scene);
  void DestroyHooks();
  std::unique_ptr<SceneObject> DetachFromOwner();

  std::string name_;
  int id_;
  uint32_t generation_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool awoken_ = false;
  bool pendingDestroy_ = false;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  mutable Affine2D world_;
  mutable float worldZ_ = 0;
  mutable bool worldDirty_ = true;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  static inline uint64_t hierarchyVersion_ = 0;
};

}  // namespace engine
