#pragma once
// The popups of the game. The value is also the popup's place in the queue: when several
// are queued at once, the lowest value opens first.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class eUI {
  None = 0,
  Shop = 1,
  Album = 2,
  Share = 3,
  NewBird = 4,
  LevelUp = 5,
  Option = 6,
  Rate = 7,
  Offline = 8,
  AdsUpgrade = 9,
  NoSpace = 11,
  Quit = 12,
  SpeedUp = 13,
  AdsProfit5X = 14,
  NewItem = 15,
  SaveCode = 16,
  Loading = 99,
};

// Every value, in ascending order.
inline constexpr std::array<eUI, 17> kAllUI = {
    eUI::None,    eUI::Shop,        eUI::Album,   eUI::Share,      eUI::NewBird, eUI::LevelUp,
    eUI::Option,  eUI::Rate,        eUI::Offline, eUI::AdsUpgrade, eUI::NoSpace, eUI::Quit,
    eUI::SpeedUp, eUI::AdsProfit5X, eUI::NewItem, eUI::SaveCode,   eUI::Loading};

// The member's name ("NoSpace"); "None" for a value that is no member.
const char* UIName(eUI ui);
std::optional<eUI> UIFromName(std::string_view name);

}  // namespace game
