#pragma once
// The discovery of a bird kind never owned before: two birds of the kind before it part,
// shake and fuse in a puff of smoke, and the new bird stands there under its name. The
// player may share a screenshot of it or close it. Closing checks the new highest bird's
// milestones: the shop's badge from level 6, the album's badge every fourth level, and the
// rating prompt at levels 7, 9, 12, 15, 18 and 21 until the player has gone to rate.
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Animator;
class Button;
class CanvasWorldView;
class Label;
class SpriteRenderer;
}  // namespace engine

namespace game {

class PopupNewBird : public GUIBase {
 public:
  static constexpr int START_LEVEL = 7;
  static constexpr int END_LEVEL = 21;
  static constexpr int INTERVAL = 3;
  static constexpr int SHOP_LEVEL = 6;
  static constexpr int INTERVAL_Furniture = 4;
  // The fusion happens in the bird view's own units: this many canvas units a world unit.
  static constexpr float kBirdPixelsPerUnit = 270;

  std::string ID;
  engine::Label* TextBirdName = nullptr;
  // The two birds of the kind before, as sprites of the bird view (they move and shake in
  // its units, as the board's fuse does).
  engine::SpriteRenderer* ImageOldL = nullptr;
  engine::SpriteRenderer* ImageOldR = nullptr;
  engine::CanvasWorldView* birdParent = nullptr;  // holds the new bird's look and the smoke
  engine::Animator* newBirdAnimation = nullptr;   // "Wait", then "Show" at the reveal
  engine::SceneObject* logo = nullptr;            // only on a shared screenshot
  engine::Button* ButtonShare = nullptr;
  engine::Button* ButtonX = nullptr;
  engine::SceneObject* group = nullptr;
  float FuseTweenTime = 0.25f;

  // The queued open action: the popup shows the bird of the first argument.
  static engine::Async<void> PopShow(PopupArgs parameters);
  void Show(const std::string& id);
  void Close();
  void Share();
  void Hide() override;
  // The milestones of the highest bird, run as the popup closes.
  void CheckToPopupRate();
  // Whether a highest bird of that level asks for a rating (while the player has not rated).
  static bool IsRateLevel(int level);

  // The look of the new bird taken from the pool, while the popup holds one.
  engine::SceneObject* HeldLook() const { return held_; }

 protected:
  void Start() override;

 private:
  static engine::Async<void> SetupScreen(engine::Ref<PopupNewBird> self, std::string id);
  static engine::Async<void> RunMerge(engine::Ref<PopupNewBird> self);
  static engine::Async<void> PlaySmoke(engine::Ref<PopupNewBird> self);
  void ReturnToPool();
  void ShowButtons(bool show);

  engine::SceneObject* held_ = nullptr;
  engine::Ref<engine::SceneObject> smoke_;
  // The fusion belongs to the popup, which lives for the run: it stops when the popup
  // closes or goes.
  engine::ScopedRoutine setup_;
};

std::unique_ptr<engine::SceneObject> BuildPopupNewBird();

}  // namespace game
