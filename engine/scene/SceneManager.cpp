/*
 * Owns the scenes and runs the steps of their lives that must wait for a set moment. Loads, Starts
 * and deletions are queued when asked for and carried out by ProcessLoads, RunStarts and
 * FlushDestroyed. At most one registered scene is held at a time, next to a persistent one that
 * loads leave alone. Waking and the hooks themselves are done by the objects, set off by
 * SetLoaded, AddRoot and the like.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
SceneManager::SceneManager() {
  persistent_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
  // Marked as loaded from the start, so objects moved or added here can wake at once.
  persistent_->SetLoaded(true);
  startQueue_.reserve(256);
  destroyQueue_.reserve(64);
}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  registry_[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int buildIndex) const { return registry_.count(buildIndex) != 0; }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->buildIndex = buildIndex;
  pendingLoads_.push_back(op);
  return op;
}

Scene* SceneManager::LoadSceneNow(int buildIndex) {
  auto it = registry_.find(buildIndex);
  if (it == registry_.end()) {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
    return nullptr;
  }
  // The old scenes go first, so their hooks and the unload listeners run before the builder makes
  // new objects.
  for (auto& s : scenes_) DestroyScene(s);
  scenes_.clear();
  auto scene = std::make_unique<Scene>(buildIndex, it->second.name);
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  // Set before the builder runs, so whatever it instantiates without a parent lands in the new
  // scene.
  active_ = raw;
  it->second.builder(*raw);
  // Every object of the scene exists before any of them wakes; Start waits for the
  // update pass, so all of them have woken before the first one starts.
  raw->SetLoaded(true);
  Notify(loaded_, *raw);
  Notify(activeChanged_, *raw);
  return raw;
}

void SceneManager::ProcessLoads() {
  if (pendingLoads_.empty()) return;
  // Taken out of the member first: a load requested by a builder, hook or listener during this
  // loop waits for the next call.
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& op : loads) {
    LoadSceneNow(op->buildIndex);
    op->progress = 1;
    op->isDone = true;
  }
}

void SceneManager::DestroyScene(std::unique_ptr<Scene>& scene) {
  if (!scene) return;
  if (active_ == scene.get()) active_ = nullptr;
  // Listeners are told while the scene's objects still exist.
  Notify(unloaded_, *scene);
  scene.reset();
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
  // Only roots belong to a scene directly, so a child takes its whole tree along.
  SceneObject* root = &object;
  while (root->Parent()) root = root->Parent();
  if (root->GetScene() == persistent_.get()) return;
  std::unique_ptr<SceneObject> owned = root->DetachFromOwner();
  if (!owned) return;
  persistent_->roots_.push_back(std::move(owned));
  root->SetSceneRecursive(persistent_.get());
  root->Propagate();
}

void SceneManager::Destroy(SceneObject& object) {
  // DestroyHooks marks the whole subtree, so destroying a child after its parent does nothing
  // more.
  if (object.pendingDestroy_) return;
  object.DestroyHooks();
  destroyQueue_.push_back(&object);
}

SceneObject* SceneManager::Instantiate(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  if (!object) return nullptr;
  if (parent) return parent->AddChild(std::move(object));
  Scene* target = active_ ? active_ : persistent_.get();
  return target->AddRoot(std::move(object));
}

SceneObject* SceneManager::FindObject(std::string_view name) const {
  SceneObject* found = nullptr;
  std::function<void(SceneObject&)> search = [&](SceneObject& o) {
    // An inactive object hides its subtree too. The visit cannot be stopped early, so once
    // something is found the remaining roots return here.
    if (found || !o.ActiveInHierarchy()) return;
    if (o.Name() == name) {
      found = &o;
      return;
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) search(*o.Child(i));
  };
  ForEachLoadedRoot(search);
  return found;
}

void SceneManager::ForEachLoadedRoot(const std::function<void(SceneObject&)>& visit) const {
  for (const auto& s : scenes_)
    if (s->IsLoaded())
      for (size_t i = 0; i < s->RootCount(); ++i) visit(*s->Root(i));
  for (size_t i = 0; i < persistent_->RootCount(); ++i) visit(*persistent_->Root(i));
}

void SceneManager::QueueStart(Component& c) { startQueue_.push_back(&c); }

void SceneManager::ForgetComponent(Component& c) {
  // Entries are nulled rather than erased, which keeps RunStarts' index valid when a Start leads
  // to a component being freed.
  std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
  std::replace(starting_.begin(), starting_.end(), &c, static_cast<Component*>(nullptr));
}

void SceneManager::RunStarts() {
  // Components queued by a Start run in this same pass, as they would before their first update.
  while (!startQueue_.empty()) {
    starting_.swap(startQueue_);
    for (size_t i = 0; i < starting_.size(); ++i)
      if (Component* c = starting_[i]) c->RunStart();
    starting_.clear();
  }
}

void SceneManager::FlushDestroyed() {
  // An object whose ancestor goes too is deleted with that ancestor, not on its own.
  std::erase_if(destroyQueue_, [](SceneObject* o) {
    for (SceneObject* p = o->Parent(); p; p = p->Parent())
      if (p->IsPendingDestroy()) return true;
    return false;
  });
  while (!destroyQueue_.empty()) {
    SceneObject* o = destroyQueue_.back();
    destroyQueue_.pop_back();
    std::unique_ptr<SceneObject> owned = o->DetachFromOwner();
    owned.reset();
  }
}

void SceneManager::UnloadAll() {
  // Done while the queued objects still exist; the scenes destroyed next would free them.
  FlushDestroyed();
  for (auto& s : scenes_) DestroyScene(s);
  scenes_.clear();
  if (persistent_) {
    persistent_.reset();
    persistent_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    persistent_->SetLoaded(true);
  }
  startQueue_.clear();
  active_ = nullptr;
}

int SceneManager::AddListener(std::vector<std::pair<int, SceneEvent>>& list, SceneEvent e) {
  // All three lists draw from one counter, so an id is not repeated between them.
  list.emplace_back(nextListener_, std::move(e));
  return nextListener_++;
}

void SceneManager::Notify(std::vector<std::pair<int, SceneEvent>>& list, Scene& s) {
  for (auto& [id, e] : list) e(s);
}

}  // namespace engine
