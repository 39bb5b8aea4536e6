#pragma once
// A decoration shown big: a new one is revealed under its banner with a sound and stars,
// and closing it closes the album too, so the player sees the decoration light up where it
// now stands in the scene; one claimed before is shown at once, without the reveal.
// Opened directly by the album.
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/save/eFeatureDeco.h"
#include "game/ui/GUIBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class PopupNewItem : public GUIBase {
 public:
  static constexpr float kBannerLead = 0.3f, kItemSeconds = 0.6f;

  eFeatureDeco Furniture = FeatureDecoNone;
  bool IsNew = true;
  engine::Image* ImageItem = nullptr;
  engine::Label* TextMoneyAddTip = nullptr;
  engine::Button* ButtonX = nullptr;
  engine::Animator* bannerAnimation = nullptr;  // "Wait", "Show"
  engine::Animator* itemAnimation = nullptr;    // "wait", "show", "NewItem_Furniture_idle"
  engine::SceneObject* ParticleStarParent = nullptr;
  engine::Ref<engine::SceneObject> ParticleStar;  // from the pool while the popup is open
  engine::SceneObject* group = nullptr;

  void Show(eFeatureDeco furniture, bool isNew);
  void Hide() override;

 protected:
  void Start() override;

 private:
  static engine::Async<void> Reveal(engine::Ref<PopupNewItem> self);
  static engine::Async<void> TakeStars(engine::Ref<PopupNewItem> self);
  void GiveStarsBack();
  void Play(engine::Animator* animator, const char* state);
  void Close();

  engine::ScopedRoutine reveal_, stars_;
};

std::unique_ptr<engine::SceneObject> BuildPopupNewItem();

}  // namespace game
