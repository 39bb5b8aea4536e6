#include "game/resources/PoolSystem.h"

#include "engine/core/Assert.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

engine::Async<engine::SceneObject*> PoolSystem::NewLoad(eBundle bundle, std::string objName,
                                                        engine::SceneObject* parent) {
  engine::SceneObject* o = co_await ResourceStation::Instance().LoadSceneObject(bundle, objName, parent);
  outer[o->InstanceId()] = objName;
  co_return o;
}

engine::Async<engine::SceneObject*> PoolSystem::GetObject(eBundle bundle, std::string objName,
                                                          engine::SceneObject* parent) {
  auto it = pools.find(objName);
  if (it == pools.end()) it = pools.emplace(objName, std::vector<engine::SceneObject*>{}).first;
  if (it->second.empty()) co_return co_await NewLoad(bundle, std::move(objName), parent);
  engine::SceneObject* o = it->second.front();
  it->second.erase(it->second.begin());
  // A free object that is also out would be in two places of the game at once.
  FL_ASSERT_MSG(!IsHandedOut(*o), "pooled '" + o->Name() + "' handed out twice");
  // A fresh generation: references held from the object's last use are now stale.
  o->BumpGeneration();
  o->SetParent(parent, false);
  o->SetActive(true);
  outer[o->InstanceId()] = objName;
  co_return o;
}

void PoolSystem::Recover(engine::SceneObject* revover, bool active) {
  if (!revover) {
    engine::Log::Error("revover is not exist!!!");
    return;
  }
  auto it = outer.find(revover->InstanceId());
  if (it != outer.end()) {
    const std::string name = it->second;
    outer.erase(it);
    // A fresh generation: whatever still refers to the object from its use (a routine
    // between two waits) finds it gone.
    revover->BumpGeneration();
    revover->SetParent(&Object(), false);
    pools[name].push_back(revover);
  } else {
    engine::Log::Error(engine::Format("{0} does not belong pool object", revover->Name()));
  }
  if (active)
    revover->SetLocalScale({0, 0, 0});
  else
    revover->SetActive(false);
}

size_t PoolSystem::FreeCount(const std::string& objName) const {
  auto it = pools.find(objName);
  return it == pools.end() ? 0 : it->second.size();
}

void ReturnToPoolWhenStopped(engine::SceneObject& object) {
  auto* emitter = object.GetComponent<engine::ParticleEmitter>();
  if (!emitter) return;
  engine::SceneObject* self = &object;
  emitter->onStopped = [self] {
    if (PoolSystem* pool = PoolSystem::Instance()) pool->Recover(self);
  };
}

void Particle::Awake() { ReturnToPoolWhenStopped(Object()); }

void ParticleRunner::Awake() {
  thisObject = &Object();
  ReturnToPoolWhenStopped(Object());
}

}  // namespace game
