/*
 * Answers what belongs to a popup value from two sources: a fixed switch for template names, and a
 * table filled through Register for classes and open actions. The table has one slot per entry of
 * kAllUI, and the static methods share it.
 */
#include "game/ui/aUIAttribute.h"

#include <array>

namespace game {
namespace {

struct Registration {
  std::optional<std::type_index> classType;
  PopShowAction popShow = nullptr;
};

// A function-local static, so the table is built by the first call, even one made during static
// initialisation.
std::array<Registration, kAllUI.size()>& Registrations() {
  static std::array<Registration, kAllUI.size()> table;
  return table;
}

// The slot is the position in kAllUI, not the value itself: NoSpace is 11 but has slot 10, Loading
// is 99 but has slot 16.
size_t IndexOf(eUI ui) {
  for (size_t i = 0; i < kAllUI.size(); ++i)
    if (kAllUI[i] == ui) return i;
  return 0;  // None
}

}  // namespace

std::string aUIAttribute::GetFileName(eUI ui) {
  switch (ui) {
    case eUI::None: return "";
    case eUI::Shop: return "PopupShop";
    case eUI::Album: return "PopupAlbum";
    case eUI::Share: return "PopupShare";
    case eUI::NewBird: return "PopupNewBird";
    case eUI::LevelUp: return "PopupLevelUp";
    case eUI::Option: return "PopupOption";
    case eUI::Rate: return "PopupRate";
    case eUI::Offline: return "PopupOffline";
    case eUI::AdsUpgrade: return "PopupAdsUpgrade";
    case eUI::NoSpace: return "PopupNoSpace";
    case eUI::Quit: return "PopupQuit";
    case eUI::SpeedUp: return "PopupSpeedUp";
    case eUI::AdsProfit5X: return "PopupAdsProfit5X";
    case eUI::NewItem: return "PopupNewItem";
    case eUI::SaveCode: return "PopupSaveCode";
    case eUI::Loading: return "PopupLoading";
  }
  return "";
}

std::optional<std::type_index> aUIAttribute::GetClassType(eUI ui) { return Registrations()[IndexOf(ui)].classType; }

eUI aUIAttribute::FindByClass(std::type_index classType) {
  // A slot without a registration holds an empty optional, which equals no class.
  for (size_t i = 0; i < kAllUI.size(); ++i)
    if (Registrations()[i].classType == classType) return kAllUI[i];
  return eUI::None;
}

PopShowAction aUIAttribute::GetPopShow(eUI ui) { return Registrations()[IndexOf(ui)].popShow; }

void aUIAttribute::Register(eUI ui, std::type_index classType, PopShowAction popShow) {
  Registrations()[IndexOf(ui)] = {classType, popShow};
}

void aUIAttribute::Unregister(eUI ui) { Registrations()[IndexOf(ui)] = {}; }

}  // namespace game
