#pragma once
// Right after a money buy in the shop, by chance: the bought bird and the next kind take
// turns on the panel, and a video turns the bought bird into a box holding the next kind.
// Declining keeps the bird. The upgrade plays for about two seconds (the back key waits
// for it), then the popup and the shop close so the player sees the box land.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class Bird;
class UIBirdLook;

class PopupAdsUpgrade : public GUIBase {
 public:
  using Answer = std::function<void(const std::string& birdID, bool isUpgrade, Bird* bird)>;

  static constexpr float DelayNowBird = 0.5f;
  static constexpr float DelayNewBird = 0.75f;
  static constexpr float TweenOnceTime = 0.5f;
  static constexpr float kSideX = 150;         // where each bird moves to, either side
  static constexpr float NewBirdScale = 1.2f;  // the new kind's size after the upgrade
  static constexpr float kUpgradeSeconds = 3.0f;

  std::string ID;
  engine::Ref<game::Bird> Bird;
  Answer CallBack;
  engine::RectTransform* nowAnchor = nullptr;
  engine::RectTransform* newAnchor = nullptr;
  engine::Button* ButtonAds = nullptr;
  engine::Button* ButtonX = nullptr;
  engine::SceneObject* group = nullptr;
  bool IsPlaying = false;
  engine::Vec2 CenterPos{0, 0};  // in the stage the birds stand on

  // Arguments [bird ID (string), bird (Bird*), answer (Answer)]; no one queues it.
  static engine::Async<void> PopShow(PopupArgs parameters);
  void Show(const std::string& id, game::Bird* bird, Answer callBack);
  using GUIBase::Show;
  void Ads();
  // The granted video: the shop swaps the bird for the box, then the upgrade plays.
  void AdsCallBack();
  // Declined: the bought bird stays.
  void Close();
  void EscapeDo() override;
  void Hide() override;

  const UIBirdLook* NowBird() const { return nowBird_; }
  const UIBirdLook* NewBird() const { return newBird_; }

 protected:
  void Start() override;

 private:
  static engine::Async<void> SetupScreen(engine::Ref<PopupAdsUpgrade> popup, std::string id);
  static engine::Async<void> Alternate(engine::Ref<PopupAdsUpgrade> popup);
  static engine::Async<void> Upgrade(engine::Ref<PopupAdsUpgrade> popup);
  // One turn: after delay, the bird that shows shrinks to one side and the other grows to
  // the other side.
  static engine::Async<void> Turn(engine::Ref<PopupAdsUpgrade> popup, bool towardsNew);
  static void CheckShopOpen();
  void Place(engine::RectTransform* anchor, engine::Vec2 pos, float scale);
  void ShowButtons(bool shown);
  void ReturnBirds();

  UIBirdLook* nowBird_ = nullptr;
  UIBirdLook* newBird_ = nullptr;
  engine::ScopedRoutine setup_;
  engine::ScopedRoutine alternation_;
  engine::ScopedRoutine upgrade_;
};

std::unique_ptr<engine::SceneObject> BuildPopupAdsUpgrade();

}  // namespace game
