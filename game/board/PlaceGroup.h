#pragma once
// The board: the ordered list of places, which place lies under a dropped bird, and the
// questions the rest of the game asks about it. It grows by the strategy of the level.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/ScopedList.h"
#include "engine/sched/ScopedRoutine.h"
#include "engine/sched/ScopedTimer.h"
#include "game/board/IPlaceCloneStrategy.h"
#include "game/core/Common.h"
#include "game/economy/ValueObservers.h"
#include "game/track/BirdFlyGroup.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class Bird;
class Place;

class PlaceGroup : public engine::Component, public IHaveBirdFlyObserver, public ILevelObserver {
 public:
  std::vector<Place*> Places;
  std::unique_ptr<game::PlaceCloneStrategyContext> PlaceCloneStrategyContext;

  // Builds the places of the current level. The contents of the places (birds, boxes and
  // runners from the save) are restored here once the birds exist.
  void Init();
  // One more place after a level-up, by the strategy of the new level.
  void AddPlace();
  void AddPlaceList(Place* place);

  // The place whose hit area overlaps the collider and whose centre is nearest to pos
  // (of equally near ones the earlier); none when no place is touched.
  Place* GetOnPlace(const engine::BoxCollider2D& collider, engine::Vec3 pos) const;
  std::vector<Place*> ListEmptyPlace() const;
  bool IsFull() const;
  // Every place holds a bird and no two are alike: no free place and no merge left.
  bool IsAllDifferent() const;
  static bool CanMergeState(const Bird& bird);

  // Every board place into the save data (the caller writes the file).
  void SetAllPlaces();

  void ShowSameIDPlaceTips(const std::string& id, const Place* samePlace);
  void ShowPlaceMergeTips(const Bird& bird);
  void HidePlaceTips();

  std::optional<std::string> Stage2ndBird() const;
  void NewBox();
  void OpenBall();
  engine::Vec3 FingerPositionWithBird() const;
  engine::Vec3 FingerPositionWithBox() const;
  engine::Vec3 ClickPositionWithBird() const;
  engine::Vec3 MaxrBirdFinger_Position() const;
  bool HasAnyIdleBird() const;
  Place* GetPlaceWithMinimumBird() const;
  Place* GetPlaceWithMinimumIdleBird() const;
  void ChangeAllBirdState();
  void UndoAllBirdState();
  void RefreshHaveBirdFly(bool haveRatRun) override;
  // A level-up adds its place 0.6 s later, once the level-up's first effects have shown.
  void OnLevelChange(int level) override;

  bool IsBuilding() const;

 protected:
  void OnDestroy() override;

 private:
  static engine::Async<void> Build(engine::Ref<PlaceGroup> self);
  void RecoverPlaceState();
  void SetTutorial();
  Place* MinimumBird(bool tutorialIdleOnly) const;
  static engine::Async<void> Grow(engine::Ref<PlaceGroup> self);
  void SetPlaceCloneStrategy();
  engine::ScopedRoutine building_;
  engine::ScopedList<engine::ScopedRoutine> growing_;
  engine::ScopedList<engine::ScopedTimer> growTimers_;
  int levelLaidOut_ = 0;  // the level whose places the board has, or is about to have
  bool observingLevel_ = false;
};

}  // namespace game
