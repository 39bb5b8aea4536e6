#include "game/resources/PoolSystem.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleEmitter.h"

namespace game {
namespace {

// The entry of that instance id in the sorted array of objects handed out, or where it goes.
template <class Entries>
auto FirstNotBelow(Entries& outer, int instanceId) {
  return std::lower_bound(outer.begin(), outer.end(), instanceId,
                          [](const auto& entry, int id) { return entry.first < id; });
}

}  // namespace

uint32_t PoolSystem::PoolFor(const std::string& objName) {
  if (auto it = poolByName.find(objName); it != poolByName.end()) return it->second;
  const auto index = uint32_t(pools.size());
  pools.push_back({objName, {}});
  poolByName.emplace(objName, index);
  return index;
}

const uint32_t* PoolSystem::FindOut(int instanceId) const {
  auto it = FirstNotBelow(outer, instanceId);
  return it != outer.end() && it->first == instanceId ? &it->second : nullptr;
}

// Instance ids only grow, so a new object goes at the end; one taken again from a pool
// goes back into its place.
void PoolSystem::MarkOut(int instanceId, uint32_t pool) {
  auto it = FirstNotBelow(outer, instanceId);
  if (it != outer.end() && it->first == instanceId)
    it->second = pool;
  else
    outer.insert(it, {instanceId, pool});
}

engine::Async<engine::SceneObject*> PoolSystem::NewLoad(eBundle bundle, std::string objName,
                                                        engine::SceneObject* parent) {
  engine::SceneObject* o = co_await ResourceStation::Instance().LoadSceneObject(bundle, objName, parent);
  MarkOut(o->InstanceId(), PoolFor(objName));
  co_return o;
}

engine::Async<engine::SceneObject*> PoolSystem::GetObject(eBundle bundle, std::string objName,
                                                          engine::SceneObject* parent) {
  const uint32_t pool = PoolFor(objName);
  std::vector<engine::SceneObject*>& free = pools[pool].free;
  if (free.empty()) co_return co_await NewLoad(bundle, std::move(objName), parent);
  engine::SceneObject* o = free.front();
  free.erase(free.begin());
  // A free object that is also out would be in two places of the game at once.
  FL_ASSERT_MSG(!IsHandedOut(*o), "pooled '" + o->Name() + "' handed out twice");
  // A fresh generation: references held from the object's last use are now stale.
  o->BumpGeneration();
  o->SetParent(parent, false);
  o->SetActive(true);
  MarkOut(o->InstanceId(), pool);
  co_return o;
}

void PoolSystem::Recover(engine::SceneObject* revover, bool active) {
  if (!revover) {
    engine::Log::Error("revover is not exist!!!");
    return;
  }
  auto it = FirstNotBelow(outer, revover->InstanceId());
  if (it != outer.end() && it->first == revover->InstanceId()) {
    const uint32_t pool = it->second;
    outer.erase(it);
    // A fresh generation: whatever still refers to the object from its use (a routine
    // between two waits) finds it gone.
    revover->BumpGeneration();
    revover->SetParent(&Object(), false);
    pools[pool].free.push_back(revover);
  } else {
    engine::Log::Error(engine::Format("{0} does not belong pool object", revover->Name()));
  }
  if (active)
    revover->SetLocalScale({0, 0, 0});
  else
    revover->SetActive(false);
}

size_t PoolSystem::FreeCount(const std::string& objName) const {
  auto it = poolByName.find(objName);
  return it == poolByName.end() ? 0 : pools[it->second].free.size();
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
