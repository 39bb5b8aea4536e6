/*
 * Maps string keys to builder functions; Build runs the stored builder on each call and hands its
 * result to the caller, who owns it.
 */
#include "engine/scene/TemplateRegistry.h"

#include "engine/core/Log.h"

namespace engine {

std::string TemplateRegistry::Key(std::string_view bundle, std::string_view name) {
  std::string key(bundle);
  key += '_';
  key += name;
  return key;
}

// Registering a key again replaces its builder.
void TemplateRegistry::Register(std::string key, Builder builder) { builders_[std::move(key)] = std::move(builder); }

std::unique_ptr<SceneObject> TemplateRegistry::Build(const std::string& key) const {
  auto it = builders_.find(key);
  if (it == builders_.end()) {
    Log::Error("no template '" + key + "'");
    return nullptr;
  }
  return it->second();
}

}  // namespace engine
