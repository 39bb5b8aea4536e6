#pragma once
// The track's runner group: how many birds may run (one per player level, at most ten),
// the run-place markers and the runners-per-places label, the track's drop area and the
// full-track bonus. The runners themselves join it with the running birds.
#include <array>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/ICoolDownObserver.h"
#include "game/economy/ValueObservers.h"
#include "game/save/PlayerData.h"

namespace engine {
class BoxCollider2D;
class ParticleEmitter;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace game {

class BirdFly;

class IHaveBirdFlyObserver {
 public:
  virtual ~IHaveBirdFlyObserver() = default;
  virtual void RefreshHaveBirdFly(bool haveBirdFly) = 0;
};

class BirdFlyGroup : public engine::Component, public ILevelObserver, public ICoolDownObserver {
 public:
  static constexpr int MaxRunPlaceLevel = 10;

  engine::BoxCollider2D* hitArea = nullptr;
  std::array<engine::SpriteRenderer*, 10> markers{};
  std::array<std::shared_ptr<const engine::Sprite>, 2> plainMarkers;      // [0] taken, [1] free
  std::array<std::shared_ptr<const engine::Sprite>, 2> decoratedMarkers;  // with the TrackLand decoration
  engine::TextRenderer* LabelRunNow = nullptr;
  int canRunPlaceCount = 0;
  int nowRunPlaceCount = 0;

  bool IsOnPlace(const engine::BoxCollider2D& collider) const;
  bool IsFull() const { return nowRunPlaceCount >= canRunPlaceCount; }
  bool IsBonusProfit() const { return nowRunPlaceCount >= canRunPlaceCount && canRunPlaceCount > 1; }
  bool IsRunCountGE2() const { return nowRunPlaceCount > 1; }
  engine::Vec3 FingerPos() const;
  // Where a lap is paid: the background's goal marker on the right straight.
  engine::Vec3 GoalPos() const;

  std::vector<BirdFly*> BirdFlies;  // in order of arrival

  // A bird starts running from spawnPos; or a runner comes back from the save.
  engine::Async<BirdFly*> MoveInBird(std::string id, engine::Vec3 spawnPos);
  engine::Async<BirdFly*> MoveInBird(std::string id, BirdFlySaveState saved);
  // Takes a runner off the track; a runner of another group is ignored.
  void MoveOutBird(BirdFly* birdFly);
  // The income rate of the runners into the value service.
  engine::Async<void> UpdateMoneyPer();

  void RegisterHaveBirdFly(IHaveBirdFlyObserver* observer);
  void NotifyHaveBirdFly();
  void OnLevelChange(int level) override;
  // Either boost starting or ending changes the income rate.
  void OnCD(bool isCD, const std::type_info& type) override;
  void ChangeSpritesStateByNewDeco() { ChangeSpritesState(); }
  // Puts the generated pictures on the track (once the preload has read them).
  void DressUp();

  class TrackLook* ribbon_ = nullptr;             // the stand-in ribbon
  engine::ParticleEmitter* fullTrack_ = nullptr;  // the full track's sparkle at the start

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Async<void> LoadFont(engine::Ref<BirdFlyGroup> self);
  engine::Async<BirdFly*> Arrive(std::string id, engine::Vec3 pos, float rotation, eBirdFlyState state);
  void Counted();
  engine::ScopedRoutine font_;
  void ChangeSpritesState();
  void ChangeStartState();
  std::vector<IHaveBirdFlyObserver*> haveBirdFlyObservers;
};

// Builds the track (its look, drop area, markers and label) under parent.
BirdFlyGroup* BuildTrack(engine::SceneObject& parent);

}  // namespace game
