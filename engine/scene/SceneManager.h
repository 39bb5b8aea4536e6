#pragma once
// Scenes by build index, the scene that survives scene changes, deferred destruction,
// the queue of components waiting for Start, and look-up of components by type.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "engine/core/CurrentInstance.h"

#include "engine/scene/Scene.h"

namespace engine {

// Progress of an asynchronous scene load; done once the scene has been built and woken.
struct SceneLoadOperation {
  bool isDone = false;
  float progress = 0;
  int buildIndex = -1;
};

class SceneManager : public CurrentInstance<SceneManager> {
 public:
  using Builder = std::function<void(Scene&)>;
  using SceneEvent = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // A builder fills a fresh scene with its objects; it runs when the scene loads.
  void Register(int buildIndex, std::string name, Builder builder);
  bool HasScene(int buildIndex) const;

  // Replaces the loaded scenes (but the persistent one) with the scene of buildIndex,
  // in the platform-events stage of the next tick.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
  // The same at once; for tests and tools.
  Scene* LoadSceneNow(int buildIndex);

  Scene* ActiveScene() const { return active_; }
  Scene& PersistentScene() { return *persistent_; }
  // Moves a root object into the scene that survives scene changes.
  void DontDestroyOnLoad(SceneObject& object);
  // The object goes at the end of the frame; it is deactivated at once.
  void Destroy(SceneObject& object);
  // Puts a detached object into the active scene (under parent when given) and wakes it.
  SceneObject* Instantiate(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);

  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    ForEachLoadedRoot([&found](SceneObject& root) {
      if (!found) found = root.GetComponentInChildren<T>(true);
    });
    return found;
  }
  template <class T>
  void FindComponents(std::vector<T*>& out) const {
    ForEachLoadedRoot([&out](SceneObject& root) { root.GetComponentsInChildren<T>(out, true); });
  }
  // The first active object of that name in the loaded scenes.
  SceneObject* FindObject(std::string_view name) const;
  void ForEachLoadedRoot(const std::function<void(SceneObject&)>& visit) const;

  int OnSceneLoaded(SceneEvent e) { return AddListener(loaded_, std::move(e)); }
  int OnSceneUnloaded(SceneEvent e) { return AddListener(unloaded_, std::move(e)); }
  int OnActiveSceneChanged(SceneEvent e) { return AddListener(activeChanged_, std::move(e)); }

  // Frame stages.
  void ProcessLoads();
  void RunStarts();
  void FlushDestroyed();
  // Destroys every scene, the persistent one too (engine shutdown, harness restart).
  void UnloadAll();

  void QueueStart(Component& c);
  void ForgetComponent(Component& c);

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  int AddListener(std::vector<std::pair<int, SceneEvent>>& list, SceneEvent e);
  static void Notify(std::vector<std::pair<int, SceneEvent>>& list, Scene& s);
  void DestroyScene(std::unique_ptr<Scene>& scene);

  std::unordered_map<int, Entry> registry_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<std::shared_ptr<SceneLoadOperation>> pendingLoads_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> starting_;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<std::pair<int, SceneEvent>> loaded_, unloaded_, activeChanged_;
  int nextListener_ = 1;
};

}  // namespace engine
