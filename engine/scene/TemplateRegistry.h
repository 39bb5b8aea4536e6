#pragma once
// Object templates (prefabs): named builders that make a fresh object tree. Keys follow
// the catalog's "{bundle}_{name}" scheme so a template and its catalog file share a key.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace engine {

class TemplateRegistry {
 public:
  using Builder = std::function<std::unique_ptr<SceneObject>()>;

  static std::string Key(std::string_view bundle, std::string_view name);

  void Register(std::string key, Builder builder);
  bool Has(const std::string& key) const { return builders_.count(key) != 0; }
  // A new, detached object tree; nullptr (and an error line) for an unknown key.
  std::unique_ptr<SceneObject> Build(const std::string& key) const;
  size_t Count() const { return builders_.size(); }
  void Clear() { builders_.clear(); }

 private:
  std::unordered_map<std::string, Builder> builders_;
};

}  // namespace engine
