#pragma once
// A bar of the HUD: the album button with its badge and the glow behind it, which show
// while a decoration is due (its bird owned) and not yet in the scene.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/IDpiObserver.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class CanvasBottomRight : public engine::Component, public IDpiObserver {
 public:
  engine::Button* ButtonAlbum = nullptr;
  engine::SceneObject* albumBadge = nullptr;
  engine::SceneObject* Light = nullptr;

  // The button shows once the player has reached its tutorial tip.
  void ActiveButtons();
  // The badge and the glow show iff a new decoration is due (once the bird table is
  // there: the bar starts while the preload may still read it).
  void ShowTip();
  // Whether a decoration whose bird (level 4, 8 … 28 of the stage) the player owns is one
  // the scene does not have yet.
  static engine::Async<bool> IsNewFurniture();
  void UpdateDPI(const DpiValue& dpiValue) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Album();
  static engine::Async<void> ShowTipWhenKnown(engine::Ref<CanvasBottomRight> self);
  engine::ScopedRoutine tip_;
};

}  // namespace game
