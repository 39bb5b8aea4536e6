#pragma once
// Scene objects that come and go all the time are taken from here and given back instead
// of being made and destroyed: one list of free objects per template name.
//
// Taking and giving back allocate nothing once a pool has grown to what play needs (a lap
// takes a money text and a burst of coins and gives them back): the objects handed out are
// kept in a sorted array of instance id and pool, reserved at start, not as map nodes.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/sched/Async.h"
#include "game/core/SingletonMono.h"
#include "game/resources/ResourceStation.h"

namespace game {

class PoolSystem : public SingletonMono<PoolSystem> {
 public:
  PoolSystem() { outer.reserve(kOutReserve); }
  // A free object of that template (re-parented, active) or a new one.
  template <class T>
  engine::Async<T*> Get(eBundle bundle, std::string objName, std::string extension, engine::SceneObject* parent);
  engine::Async<engine::SceneObject*> GetObject(eBundle bundle, std::string objName, engine::SceneObject* parent);
  // A new instance, recorded as handed out by this pool.
  engine::Async<engine::SceneObject*> NewLoad(eBundle bundle, std::string objName, engine::SceneObject* parent);

  // Back to the pool, deactivated; with active true it stays active at scale zero.
  void Recover(engine::SceneObject* revover, bool active = false);

  size_t FreeCount(const std::string& objName) const;
  bool IsHandedOut(const engine::SceneObject& o) const { return FindOut(o.InstanceId()) != nullptr; }

 private:
  struct Pool {
    std::string name;
    std::vector<engine::SceneObject*> free;  // handed out again first to last
  };
  // Room for what a full board hands out at once (birds, boxes, runners, effects, texts).
  static constexpr size_t kOutReserve = 512;
  uint32_t PoolFor(const std::string& objName);
  const uint32_t* FindOut(int instanceId) const;
  void MarkOut(int instanceId, uint32_t pool);

  std::vector<Pool> pools;
  std::unordered_map<std::string, uint32_t> poolByName;  // grows only with a new template name
  std::vector<std::pair<int, uint32_t>> outer;           // instance id -> pool, sorted by id
};

template <class T>
engine::Async<T*> PoolSystem::Get(eBundle bundle, std::string objName, std::string, engine::SceneObject* parent) {
  engine::SceneObject* o = co_await GetObject(bundle, std::move(objName), parent);
  T* component = o->GetComponentInChildren<T>(true);
  if (!component) co_await engine::Fail{"pooled object '" + o->Name() + "' has no component of the requested type"};
  co_return component;
}

// Particle effects give their object back to the pool when they stop playing: Particle
// on a plain effect, ParticleRunner on one that travels with a runner.
class Particle : public engine::Component {
 protected:
  void Awake() override;
};

class ParticleRunner : public engine::Component {
 public:
  engine::SceneObject* thisObject = nullptr;

 protected:
  void Awake() override;
};

// Makes the emitter on `object` hand `object` back to the pool when it stops.
void ReturnToPoolWhenStopped(engine::SceneObject& object);

}  // namespace game
