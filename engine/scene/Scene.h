#pragma once
// A scene: a build index, a name and the root objects it owns. Objects of a scene that
// is not loaded yet do not wake; loading wakes them all before any of them starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int BuildIndex() const { return buildIndex_; }
  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }

  SceneObject* CreateRoot(std::string name);
  SceneObject* AddRoot(std::unique_ptr<SceneObject> object);
  size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(size_t i) const { return roots_[i].get(); }
  SceneObject* FindRoot(std::string_view name) const;

 private:
  friend class SceneObject;
  friend class SceneManager;
  void SetLoaded(bool loaded);

  int buildIndex_;
  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
