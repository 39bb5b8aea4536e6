#pragma once
// Scene services: a component T found in the loaded scenes on first access, or, when
// there is none, made on a new scene object named after the type. Later accesses return
// the cached instance without searching; it is forgotten when its object is destroyed.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Singleton.h"

namespace game {

std::string ShortTypeName(const std::type_info& type);

template <class T>
class SingletonMono : public engine::Component {
 public:
  static T* Instance() {
    if (instance_) return instance_;
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) return nullptr;
    std::vector<T*> found;
    scenes->FindComponents<T>(found);
    if (!found.empty()) return Cache(found.front());
    auto object = std::make_unique<engine::SceneObject>(ShortTypeName(typeid(T)));
    T* made = object->template AddComponent<T>();
    Cache(made);
    scenes->Instantiate(std::move(object));
    return made;
  }
  static bool HasInstance() { return instance_ != nullptr; }
  static void ResetInstance() { instance_ = nullptr; }

 protected:
  // Subclasses that override OnDestroy call this one too.
  void OnDestroy() override {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 private:
  static T* Cache(T* t) {
    instance_ = t;
    if (!registered_) {
      SingletonRegistry::Add(&ResetInstance);
      registered_ = true;
    }
    return t;
  }
  static inline T* instance_ = nullptr;
  static inline bool registered_ = false;
};

}  // namespace game
