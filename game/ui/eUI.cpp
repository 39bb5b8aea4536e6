/*
 * Converts popup values to names and back. The way back compares against UIName over kAllUI, so a
 * new value needs both its case and its place in that list.
 */
#include "game/ui/eUI.h"

namespace game {

const char* UIName(eUI ui) {
  switch (ui) {
    case eUI::None: return "None";
    case eUI::Shop: return "Shop";
    case eUI::Album: return "Album";
    case eUI::Share: return "Share";
    case eUI::NewBird: return "NewBird";
    case eUI::LevelUp: return "LevelUp";
    case eUI::Option: return "Option";
    case eUI::Rate: return "Rate";
    case eUI::Offline: return "Offline";
    case eUI::AdsUpgrade: return "AdsUpgrade";
    case eUI::NoSpace: return "NoSpace";
    case eUI::Quit: return "Quit";
    case eUI::SpeedUp: return "SpeedUp";
    case eUI::AdsProfit5X: return "AdsProfit5X";
    case eUI::NewItem: return "NewItem";
    case eUI::SaveCode: return "SaveCode";
    case eUI::Loading: return "Loading";
  }
  return "None";
}

// The match is exact: "Shop" is found, "shop" is not. "None" gives a filled optional holding
// eUI::None.
std::optional<eUI> UIFromName(std::string_view name) {
  for (eUI ui : kAllUI)
    if (name == UIName(ui)) return ui;
  return std::nullopt;
}

}  // namespace game
