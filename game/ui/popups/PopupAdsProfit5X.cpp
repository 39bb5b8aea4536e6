/*
 * Shows the boost offer and passes a press of the ad button on to Profit5XSystem. PopShow waits
 * for the popup's canvas and opens it; the ad button leaves it open, while the close button goes
 * through Hide.
 */
#include "game/ui/popups/PopupAdsProfit5X.h"

#include "engine/ui/Button.h"
#include "game/audio/MusicSystem.h"
#include "game/economy/Profit5XSystem.h"
#include "game/scene/GameSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

engine::Async<void> PopupAdsProfit5X::PopShow(PopupArgs) {
  PopupAdsProfit5X* popup = co_await UIStation::Canvas<PopupAdsProfit5X>();
  popup->Show();
}

void PopupAdsProfit5X::Start() {
  if (ButtonAds) ButtonAds->AddListener([this] { Ads(); });
  if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
}

void PopupAdsProfit5X::Show() {
  GUIBase::Show();
  if (group) ShowPopupScale(*group);
  MusicSystem::Instance()->PlaySound(SoundName::Offline);
}

void PopupAdsProfit5X::Ads() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // Without a boost system the press only makes its sound.
  if (Profit5XSystem* profit5X = GameSystem::Profit5X()) profit5X->DoCD();
}

void PopupAdsProfit5X::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupAdsProfit5X::Hide() {
  // The station may already be gone at shutdown, and then there is no queue to give the entry back
  // to.
  if (UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::AdsProfit5X);
  GUIBase::Hide();
}

std::unique_ptr<engine::SceneObject> BuildPopupAdsProfit5X() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupAdsProfit5X");
  auto* popup = root->AddComponent<PopupAdsProfit5X>();
  // All the visible parts hang under group, which Show scales in; the root itself keeps its size.
  engine::SceneObject* group = kit::Panel(*root, {880, 860});
  popup->group = group;
  kit::RibbonTitle(*group, "Profit5X_Title", 640);
  kit::Picture(*group, "ImageProfit5X", "Badge5X", {0, 150}, {300, 300});
  kit::Text(*group, "TextMessage", "Profit5X_Message", {0, -90}, {760, 170}, 44);
  popup->ButtonAds =
      kit::WideButton(*group, "ButtonAds", "ButtonGreenWide", "IconVideo", "Profit5X_Watch", {0, -290}, {420, 150});
  popup->ButtonClose = kit::CloseButton(*group, "ButtonClose");
  return root;
}

}  // namespace game
