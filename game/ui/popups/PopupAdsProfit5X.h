#pragma once
// The five-fold profit offer the bonus object brings: its ad button asks for a rewarded
// video for the boost, and the popup stays open until the granted boost closes it (or
// the player does).
#include <memory>

#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Button;
}

namespace game {

class PopupAdsProfit5X : public GUIBase {
 public:
  engine::Button* ButtonAds = nullptr;
  engine::Button* ButtonClose = nullptr;
  engine::SceneObject* group = nullptr;

  static engine::Async<void> PopShow(PopupArgs parameters);
  void Show() override;
  // Gives its queue entry back; the boost's reward closes it this way too.
  void Hide() override;

 protected:
  void Start() override;

 private:
  void Ads();
  void Close();
};

std::unique_ptr<engine::SceneObject> BuildPopupAdsProfit5X();

}  // namespace game
