#pragma once
// Celebrates a new level: the banner drops in, then the level emblem with the new number,
// in one of three openings by level, with stars twinkling round it; the reward the economy
// has already credited is shown below. The buttons appear once the opening is over: close,
// or watch a video to have the reward once more, which the amount then counts up to.
// Queued by the economy under eUI::LevelUp with the new level and the credited reward.
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "engine/sched/ScopedTimer.h"
#include "game/core/BigFloat.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class PopupLevelUp : public GUIBase {
 public:
  static constexpr int SpaceCount = 10;           // steps of the counting
  static constexpr float TotalTweenTime = 0.6f;   // seconds of the counting
  static constexpr float kBannerLead = 0.5f;      // the banner, then the emblem
  static constexpr float kEmblemSeconds = 0.8f;   // the emblem, then the buttons
  static constexpr float kHideAfterCount = 1.0f;  // a doubled reward stays this long
  static constexpr const char* State_Wait = "Wait";
  static constexpr const char* State_Show = "Show";
  static constexpr const char* State_Show_2_10 = "2_show";
  static constexpr const char* State_Show_11_12 = "1_show";
  static constexpr const char* State_Show_13 = "3_show";
  static constexpr const char* State_X3 = "Ads";

  int Level = 0;
  bool IsPlaying = false;  // the opening runs: no buttons, the back key is ignored
  engine::Label* TextAddMoney = nullptr;
  engine::Label* TextLevel = nullptr;   // the number on the emblem
  engine::Image* ImageLevel = nullptr;  // the emblem, coloured by the opening
  engine::Button* ButtonAds3X = nullptr;
  engine::Button* ButtonX = nullptr;
  engine::Animator* bannerAnimation = nullptr;
  engine::Animator* levelAnimation = nullptr;
  engine::SceneObject* group = nullptr;
  engine::Ref<engine::SceneObject> ParticleStar;  // from the pool while the popup is open

  // The queued open action: arguments [new level (int), credited reward (BigFloat)].
  static engine::Async<void> PopShow(PopupArgs parameters);
  void Show(int level, const BigFloat& levelUpProfit);
  using GUIBase::Show;
  void Close();
  // Gives the queue entry back and the stars to the pool; any counting stops.
  void Hide() override;
  void EscapeDo() override;

  const BigFloat& Profit() const { return profit; }
  // The amount shown: the coin and the short form of the number.
  void SetProfit(const BigFloat& value);

  // The granted double (the action the rewarded video runs once it was watched): the
  // reward is credited once more and the amount counts up to twice what it was.
  void Ads2XCallBack();
  // Counts the amount shown up to target in SpaceCount steps over TotalTweenTime, the
  // last landing on target exactly; the popup closes itself a second later.
  void RunTrible(const BigFloat& target);

  // The emblem's opening state for a level ("2_show", "1_show", "3_show").
  static const char* LevelState(int level);
  // The emblem's picture for a level.
  static const char* LevelPicture(int level);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetupScreen(int level);
  void CheckShow(bool isPlaying);
  void Ads3X();
  void Play(engine::Animator* animator, const char* state);
  static engine::Async<void> Opening(engine::Ref<PopupLevelUp> popup, const char* levelState);
  static engine::Async<void> Counting(engine::Ref<PopupLevelUp> popup, BigFloat target);
  static engine::Async<void> TakeStars(engine::Ref<PopupLevelUp> popup);
  static engine::Async<void> LoadFonts(engine::Ref<engine::Label> amount, engine::Ref<engine::Label> level);
  void GiveStarsBack();

  BigFloat profit;
  engine::ScopedRoutine opening_;
  engine::ScopedRoutine counting_;
  engine::ScopedRoutine stars_;
  engine::ScopedRoutine fonts_;
  engine::ScopedTimer hideTimer_;
};

std::unique_ptr<engine::SceneObject> BuildPopupLevelUp();

}  // namespace game
