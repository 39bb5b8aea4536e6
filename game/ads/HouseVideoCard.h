#pragma once
// The desktop's rewarded video, drawn by the game over everything else: the player's own
// birds parade across a stage, "Reward in N s" counts down five seconds, and the close
// button waits in the corner (dim while a close would give up the reward). The house
// video (engine::HouseAds) opens and closes it and keeps the time; the card only shows
// what the video says and hands the player's press on the close button back to it.
#include <array>
#include <memory>
#include <string>

#include "engine/platform/IHouseVideoScreen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class HouseVideoCard : public engine::Component, public engine::IHouseVideoScreen {
 public:
  static constexpr int kOrder = 800;  // above the popups and the share note
  static constexpr int kParade = 7;   // birds on the stage at most

  engine::SceneObject* video = nullptr;  // everything shown, inactive while closed
  engine::Label* TextTitle = nullptr;
  engine::Label* TextReward = nullptr;
  engine::Button* ButtonCloseVideo = nullptr;
  engine::Image* closeImage = nullptr;
  std::array<engine::Image*, kParade> parade{};

  void OpenVideo(engine::HouseRewardedAd& video) override;
  void CloseVideo() override;
  bool IsOpen() const { return video_ != nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Async<void> Play(engine::Ref<HouseVideoCard> self);
  // The number font, which carries the language's fallback: cached since the preload.
  static engine::Async<void> TakeFonts(engine::Ref<HouseVideoCard> self);
  void DressParade();
  void Step(float seconds);
  void ShowCountdown();

  engine::HouseRewardedAd* video_ = nullptr;
  engine::ScopedRoutine playing_, fonts_;
  int shownSecond_ = -1;
  bool shownEarned_ = false;
  int birds_ = 0;
  float played_ = 0;
};

// The card's canvas under parent, closed.
HouseVideoCard* BuildHouseVideoCard(engine::SceneObject& parent);

}  // namespace game
