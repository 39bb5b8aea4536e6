#pragma once
// Asks the player to rate the game in the app store, at the highest-bird levels the
// new-bird popup names. Rating stores that the player went (the prompt never comes back),
// tells analytics and opens the store page; closing only puts the prompt off to the next
// such level.
#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/sched/ScopedTimer.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace game {

class BirdAnimateLook;

class PopupRate : public GUIBase {
 public:
  static constexpr float kHideAfterRateSeconds = 0.25f;

  engine::SceneObject* group = nullptr;
  engine::Button* ButtonRateUs = nullptr;
  engine::Button* ButtonClose = nullptr;
  engine::Image* ImageButtonText = nullptr;  // the rate button's caption, a picture
  // The caption in English, Japanese, traditional and simplified Chinese, in that order.
  std::array<std::shared_ptr<const engine::Sprite>, 4> captions;
  engine::Animator* starAnimation = nullptr;  // "Show" once the panel is in, "Idle" when closed
  engine::SceneObject* birdAnimation = nullptr;
  engine::SceneObject* starParticle = nullptr;
  BirdAnimateLook* birdLook = nullptr;  // the highest bird, on birdAnimation

  static engine::Async<void> PopShow(PopupArgs parameters);
  void Show() override;
  void Hide() override;
  void RateUs();
  void Close();
  // The rating event of the answer, chosen by the highest bird's level: below 9 Rate1, 9
  // Rate2, 12 Rate3, any other level none.
  static void SendAnalytics(bool isRate);

 protected:
  void Start() override;

 private:
  void DressBird();
  engine::ScopedTimer hiding_;
};

std::unique_ptr<engine::SceneObject> BuildPopupRate();

}  // namespace game
