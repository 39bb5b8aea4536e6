#pragma once
// The main screen's HUD: the bars around the board, under one canvas.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/Scheduler.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/IDpiObserver.h"
#include "game/ui/IMainHud.h"

namespace engine {
class Animator;
class ParticleEmitter;
class Image;
class Label;
}  // namespace engine

namespace game {

class CanvasBottom;
class CanvasBottomLeft;
class CanvasBottomRight;
class CanvasTop;
class CanvasTopLeft;
class CanvasTopRight;

class CanvasMain : public engine::Component, public IMainHud, public IDpiObserver {
 public:
  CanvasTop* canvasTop = nullptr;
  CanvasTopLeft* canvasTopLeft = nullptr;
  CanvasTopRight* canvasTopRight = nullptr;
  CanvasBottom* canvasBottom = nullptr;
  CanvasBottomLeft* canvasBottomLeft = nullptr;
  CanvasBottomRight* canvasBottomRight = nullptr;
  std::vector<engine::Label*> numberLabels;  // take the font for numbers
  // The HUD's generated pictures, put on when the scene is dressed.
  struct HudPicture {
    engine::Image* image;
    const char* picture;
    engine::Image* icon;  // or nullptr
    const char* iconName;
    engine::Label* caption;  // the stand-in caption the icon replaces, or nullptr
  };
  std::vector<HudPicture> pictures;
  // The HUD's animation clips (files of the UI bundle), likewise put on when dressed: the
  // HUD is built while the preload may still be reading them.
  struct HudClips {
    engine::Animator* animator;
    const char* clips;
  };
  std::vector<HudClips> clips;
  std::shared_ptr<engine::Sprite> coin;            // "<sprite=0>" of the money labels
  std::vector<engine::ParticleEmitter*> sparkles;  // take the star picture

  void DressUp();

  void Init() { ActiveButtons(); }
  // The buttons of the main screen appear with the tutorial's progress; the end of the
  // tutorial also opens the sell area.
  void ActiveButtons() override;
  void RefreshMinLvCost() override;
  engine::Vec3 BuyButtonPos() const override;
  void ShowShopTip(bool show) override;
  void ShowAlbumTip() override;
  // The canvas takes the shape's reference resolution.
  void UpdateDPI(const DpiValue& dpiValue) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Async<void> LoadFonts(engine::Ref<CanvasMain> self);
  engine::ScopedRoutine fonts_;
};

// Builds the HUD canvas (stand-in looks until the art arrives) under parent.
CanvasMain* BuildHud(engine::SceneObject& parent);

}  // namespace game
