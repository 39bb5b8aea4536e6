/*
 * Carries objects and their components through waking, enabling, moving in the tree and
 * destruction. An attached object is owned by its parent's child list or its scene's root list,
 * and moving it means detaching it and pushing it into another. Changes of activity, parent or
 * scene end in Propagate, which works out whether the object is live and passes that to its
 * components and children. World transforms are cached: a change marks the subtree, and
 * UpdateWorld recomputes on demand. Destruction has two steps, first DestroyHooks and later the
 * deletion itself.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Assert.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

int gNextInstanceId = 1;

// A static inside the function is built on first use, so it is ready even for an object created
// during static initialisation.
std::unordered_map<int, SceneObject*>& Registry() {
  static std::unordered_map<int, SceneObject*> registry;
  return registry;
}

}  // namespace

// --- Component ---------------------------------------------------------------------------

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Attach there is no owner: only the flag is recorded and no hook runs.
  Refresh(owner_ && owner_->IsLive());
}

// Hooks fire only when the combined state changes. live_ is stored before the hook, so code inside
// it already sees the new state.
void Component::Refresh(bool objectLive) {
  const bool live = objectLive && enabled_;
  if (live == live_) return;
  live_ = live;
  if (live) {
    OnEnable();
    // A component switched off and on again before RunStarts keeps its single place in the queue.
    if (!started_ && !startQueued_) {
      if (SceneManager* sm = SceneManager::Current()) {
        startQueued_ = true;
        sm->QueueStart(*this);
      }
    }
  } else {
    OnDisable();
  }
}

void Component::RunStart() {
  startQueued_ = false;
  if (started_) return;
  if (!live_) return;  // queued again on its next OnEnable
  // Set before the call, so toggling the component inside its own Start does not queue it again.
  started_ = true;
  Start();
}

// --- SceneObject -------------------------------------------------------------------------

SceneObject::SceneObject(std::string name) : name_(std::move(name)), id_(gNextInstanceId++) { Registry()[id_] = this; }

SceneObject::~SceneObject() {
  // Children first, then components in reverse order of addition.
  children_.clear();
  // A component freed while waiting for Start must not leave its pointer in the manager's queues.
  if (SceneManager* sm = SceneManager::Current())
    for (auto& c : components_) sm->ForgetComponent(*c);
  while (!components_.empty()) components_.pop_back();
  Registry().erase(id_);
}

SceneObject* SceneObject::Resolve(ObjectRef ref) {
  auto it = Registry().find(ref.id);
  // Ids never repeat and generations only grow: a reference ahead of its object is forged.
  FL_ASSERT(it == Registry().end() || ref.generation <= it->second->generation_);
  if (it == Registry().end() || it->second->generation_ != ref.generation || it->second->pendingDestroy_)
    return nullptr;
  return it->second;
}

// Being active is not enough: an object without a scene, or in one still being built, is not live
// and does not wake.
bool SceneObject::IsLive() const { return activeInHierarchy_ && scene_ && scene_->IsLoaded() && !pendingDestroy_; }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Propagate();
}

void SceneObject::Propagate() {
  // Reads the parent's flag, so a parent must be settled before its children; that is why the
  // recursion comes last.
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  const bool live = IsLive();
  if (live && !awoken_) {
    // Set before the loop, so a nested Propagate caused by an Awake does not begin the waking
    // again.
    awoken_ = true;
    // Indexes, not iterators: Awake may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
    }
  }
  // Runs after the loop above, so components present at waking have all had Awake before the first
  // of them gets OnEnable here.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh(live);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Propagate();
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  ++hierarchyVersion_;
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (IsLive()) {
    ref.awoken_ = true;
    ref.Awake();
    // Liveness is asked again because Awake may have deactivated the object.
    ref.Refresh(IsLive());
  }
}

// Matches one path step per level, so "a/b" looks for "a" among the direct children and then "b"
// below it. If two children are named "a" and only the second holds "b", the first search fails
// and the loop goes on to the second.
SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::CreateChild(std::string name) {
  return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  SceneObject* raw = child.get();
  raw->parent_ = this;
  raw->TransformChanged();
  children_.push_back(std::move(child));
  // The scene must be set before Propagate, since liveness depends on it.
  raw->SetSceneRecursive(scene_);
  raw->Propagate();
  return raw;
}

// Hands ownership to the caller. parent_ and scene_ keep their old values, so a caller that keeps
// the object has to set them anew.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
  auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
  if (&list == &children_) return nullptr;  // detached objects are owned by a unique_ptr elsewhere
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<SceneObject> self = std::move(*it);
  list.erase(it);
  return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
  // Refuses a move below itself or its own descendant, which would close a loop in the tree.
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
  // Read before parent_ changes, as both values depend on the old parent chain.
  const Affine2D world = WorldMatrix();
  const float worldZ = Position().z;
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  std::unique_ptr<SceneObject> self = DetachFromOwner();
  if (!self || !targetScene) return;
  parent_ = newParent;
  if (newParent)
    newParent->children_.push_back(std::move(self));
  else
    targetScene->roots_.push_back(std::move(self));
  if (keepWorld) {
    const Affine2D parentWorld = newParent ? newParent->WorldMatrix() : Affine2D{};
    // Solves parent * local = world. With an unturned parent at x 10 and scale 2, an object at
    // world x 14 gets local x (14 - 10) / 2 = 2.
    const Affine2D local = parentWorld.Inverse() * world;
    const Vec2 s = local.ScaleFactors();
    localPosition_ = {local.tx, local.ty, worldZ - (newParent ? newParent->Position().z : 0.0f)};
    localRotation_ = local.RotationDegrees();
    localScale_ = {s.x, s.y, localScale_.z};
  }
  TransformChanged();
  SetSceneRecursive(targetScene);
  Propagate();
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  ++hierarchyVersion_;
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

int SceneObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
  if (&list == &children_) return;
  const int from = SiblingIndex();
  // The index is the final position, as the insertion follows the removal: in A B C D, moving B to
  // 3 gives A C D B.
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
}

// The huge index is clamped to the last place.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

Affine2D SceneObject::LocalMatrix() const {
  return Affine2D::Trs(localPosition_.XY(), localRotation_, {localScale_.x, localScale_.y});
}

// Stops at children already marked, because everything below them is marked as well. Repeated
// moves between two reads therefore do not walk the whole subtree again.
void SceneObject::MarkWorldDirty() {
  worldDirty_ = true;
  for (auto& child : children_)
    if (!child->worldDirty_) child->MarkWorldDirty();
}

// A parent is brought up to date before its child, so a clean object always has clean
// parents and a marked one only marked children.
void SceneObject::UpdateWorld() const {
  world_ = LocalMatrix();
  worldZ_ = localPosition_.z;
  if (parent_) {
    if (parent_->worldDirty_) parent_->UpdateWorld();
    world_ = parent_->world_ * world_;
    // Depth is simply added up along the parents; their rotation and scale do not affect it.
    worldZ_ += parent_->worldZ_;
  }
  worldDirty_ = false;
}

void SceneObject::SetPosition(Vec3 world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  const Vec2 local = parent_->WorldMatrix().Inverse().Apply(world.XY());
  SetLocalPosition({local.x, local.y, world.z - parent_->Position().z});
}

// Adds the angles up without wrapping them: 350 under a parent at 20 gives 370.
float SceneObject::Rotation() const {
  float r = localRotation_;
  for (const SceneObject* p = parent_; p; p = p->parent_) r += p->localRotation_;
  return r;
}

void SceneObject::SetRotation(float worldDegrees) {
  SetLocalRotation(worldDegrees - (parent_ ? parent_->Rotation() : 0.0f));
}

// Multiplies axis by axis and ignores rotation: a child scaled (3, 1) under a parent scaled (2, 1)
// gives (6, 1), even when turned.
Vec2 SceneObject::LossyScale() const {
  Vec2 s{localScale_.x, localScale_.y};
  for (const SceneObject* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
  return s;
}

void SceneObject::Translate(Vec3 delta, bool selfSpace) {
  Vec3 world = Position();
  if (selfSpace) {
    // The step is turned by the world rotation but not scaled, so at scale 2 a step of length 1
    // still covers 1 world unit.
    const Vec2 d = Affine2D::Rotation(Rotation()).ApplyVector(delta.XY());
    delta = {d.x, d.y, delta.z};
  }
  SetPosition(world + delta);
}

void SceneObject::RotateAround(Vec3 worldPoint, float degrees) {
  const Vec3 p = Position();
  const Vec2 offset = Affine2D::Rotation(degrees).ApplyVector((p - worldPoint).XY());
  SetPosition({worldPoint.x + offset.x, worldPoint.y + offset.y, p.z});
  // World rotation is a sum along the parents, so adding to the local angle turns the object by
  // the same amount in the world.
  SetLocalRotation(localRotation_ + degrees);
}

// Frees nothing. The marks are set before the first hook, so references to this object already
// resolve to null inside the hooks. Children finish before their parent, and on each object every
// OnDisable comes before the first OnDestroy.
void SceneObject::DestroyHooks() {
  pendingDestroy_ = true;
  activeInHierarchy_ = false;
  for (auto& child : children_) child->DestroyHooks();
  for (auto& c : components_) {
    if (c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
  }
  for (auto& c : components_)
    if (c->awoken_) c->OnDestroy();
}

// --- Scene -------------------------------------------------------------------------------

Scene::~Scene() {
  // Hooks run for all roots before one is freed, so a hook can still reach the scene's other
  // objects.
  for (auto& root : roots_) root->DestroyHooks();
  roots_.clear();
}

SceneObject* Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<SceneObject>(std::move(name))); }

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> object) {
  SceneObject* raw = object.get();
  raw->parent_ = nullptr;
  raw->TransformChanged();
  roots_.push_back(std::move(object));
  raw->SetSceneRecursive(this);
  raw->Propagate();
  return raw;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& r : roots_)
    if (r->Name() == name) return r.get();
  return nullptr;
}

void Scene::SetLoaded(bool loaded) {
  loaded_ = loaded;
  // Goes by index because an Awake may add roots and make the vector reallocate.
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->Propagate();
}

}  // namespace engine
