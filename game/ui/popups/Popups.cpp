/*
 * Connects the popups to the two tables that open them. The template registry maps a bundle key to
 * a builder function, and aUIAttribute maps an eUI value to a class and, for most popups, an open
 * action. Nothing is built here: the builders are handed over as functions, to be run when a
 * template is wanted. The last step gives the ad system its waiting screen.
 */
#include "game/ui/popups/Popups.h"

#include "engine/scene/TemplateRegistry.h"
#include "game/ads/AdsSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/UIBirdLook.h"
#include "game/ui/aUIAttribute.h"
#include "game/ui/popups/AdsWaitOverlay.h"
#include "game/ui/popups/ElementAlbum.h"
#include "game/ui/popups/PopupAdsProfit5X.h"
#include "game/ui/popups/PopupAdsUpgrade.h"
#include "game/ui/popups/PopupAlbum.h"
#include "game/ui/popups/PopupLevelUp.h"
#include "game/ui/popups/PopupLoading.h"
#include "game/ui/popups/PopupNewBird.h"
#include "game/ui/popups/PopupNewItem.h"
#include "game/ui/popups/PopupNoSpace.h"
#include "game/ui/popups/PopupOffline.h"
#include "game/ui/popups/PopupOption.h"
#include "game/ui/popups/PopupQuit.h"
#include "game/ui/popups/PopupRate.h"
#include "game/ui/popups/PopupSaveCode.h"
#include "game/ui/popups/PopupShare.h"
#include "game/ui/popups/PopupShop.h"
#include "game/ui/popups/PopupSpeedUp.h"

namespace game {

// A new popup needs a line in both halves: its template under a key, and its class under an eUI
// value. The lists are kept apart because the templates also include parts that are not popups,
// such as list rows.
void RegisterPopups(engine::TemplateRegistry& templates) {
  // The key joins bundle and name, so a loader must ask with the same pair.
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupQuit"), BuildPopupQuit);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupNoSpace"), BuildPopupNoSpace);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupLoading"), BuildPopupLoading);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupNewBird"), BuildPopupNewBird);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupRate"), BuildPopupRate);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupSpeedUp"), BuildPopupSpeedUp);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupAdsProfit5X"), BuildPopupAdsProfit5X);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupLevelUp"), BuildPopupLevelUp);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupOption"), BuildPopupOption);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupShare"), BuildPopupShare);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupAlbum"), BuildPopupAlbum);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupNewItem"), BuildPopupNewItem);
  // An album row, not a popup: it has a template but no eUI value.
  templates.Register(ResourceStation::Key(eBundle::Element, ElementAlbum::kTemplate), BuildElementAlbum);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupShop"), BuildPopupShop);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupAdsUpgrade"), BuildPopupAdsUpgrade);
  // PopupShop::Init loads its rows with this same bundle and constant; using the constant on both
  // sides keeps the two from drifting apart.
  templates.Register(ResourceStation::Key(eBundle::Element, PopupShop::kRowTemplate), BuildElementShop);
  // The bird look that PopupShare takes from the pool by the same bundle and constant.
  templates.Register(ResourceStation::Key(eBundle::BirdAnimate, UIBirdLook::kTemplate), BuildBirdLookUI);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupOffline"), BuildPopupOffline);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupSaveCode"), BuildPopupSaveCode);
  // Registered without an open action, like Loading, Share, NewItem and SaveCode below. The others
  // pass a static PopShow, which fetches the canvas and shows it with the queue's arguments at
  // hand.
  aUIAttribute::Register(eUI::Quit, typeid(PopupQuit));
  aUIAttribute::Register(eUI::NoSpace, typeid(PopupNoSpace), &PopupNoSpace::PopShow);
  aUIAttribute::Register(eUI::Loading, typeid(PopupLoading));
  aUIAttribute::Register(eUI::NewBird, typeid(PopupNewBird), &PopupNewBird::PopShow);
  aUIAttribute::Register(eUI::Rate, typeid(PopupRate), &PopupRate::PopShow);
  aUIAttribute::Register(eUI::SpeedUp, typeid(PopupSpeedUp), &PopupSpeedUp::PopShow);
  aUIAttribute::Register(eUI::AdsProfit5X, typeid(PopupAdsProfit5X), &PopupAdsProfit5X::PopShow);
  aUIAttribute::Register(eUI::LevelUp, typeid(PopupLevelUp), &PopupLevelUp::PopShow);
  aUIAttribute::Register(eUI::Option, typeid(PopupOption), &PopupOption::PopShow);
  aUIAttribute::Register(eUI::Share, typeid(PopupShare));
  aUIAttribute::Register(eUI::Shop, typeid(PopupShop), &PopupShop::PopShow);
  aUIAttribute::Register(eUI::AdsUpgrade, typeid(PopupAdsUpgrade), &PopupAdsUpgrade::PopShow);
  aUIAttribute::Register(eUI::Offline, typeid(PopupOffline), &PopupOffline::PopShow);
  aUIAttribute::Register(eUI::Album, typeid(PopupAlbum), &PopupAlbum::PopShow);
  aUIAttribute::Register(eUI::NewItem, typeid(PopupNewItem));
  aUIAttribute::Register(eUI::SaveCode, typeid(PopupSaveCode));
  // A rewarded video is awaited under the loading overlay.
  static AdsWaitOverlay waitOverlay;
  // The address is kept beyond this call, which is why the overlay is static: a local one would be
  // destroyed on return.
  AdsSystem::Instance().SetWaitScreen(&waitOverlay);
}

}  // namespace game
