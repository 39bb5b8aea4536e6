/*
 * Turns sound, music and bird-call values into the text used to find their clips. Effects and bird
 * calls index a table by their enum value, music goes through a switch, and a value outside the
 * enum gives "None".
 */
#include "game/audio/SoundNames.h"

#include <iterator>

namespace game {

const char* SoundFileName(SoundName sound) {
  static constexpr const char* names[] = {
      "None",     "AddMoney",  "AdsFinish", "BoxDrop",   "ButtonYes", "ButtonNo",    "BonusCoins", "BonusShow",
      "Fuse",     "BirdDrag1", "BirdDrag2", "BirdDrag3", "BirdDrag4", "BirdDrag5",   "LevelUp",    "NewItem",
      "NewBird1", "NewBird2",  "Offline",   "OpenBox",   "Rate",      "ShopMoneyBuy"};
  // This checks the count, not the order: entry 19 must be "OpenBox" because SoundName::OpenBox is
  // 19.
  static_assert(std::size(names) == EnumCount<SoundName>, "one file name per sound");
  const int i = int(sound);
  return IsEnumValue<SoundName>(i) ? names[i] : "None";
}

const char* BGMFileName(BGMName bgm) {
  switch (bgm) {
    case BGMName::Common: return "Common";
    case BGMName::SpeedUp: return "SpeedUp";
    default: return "None";
  }
}

const char* BirdSoundName(eBirdSound kind) {
  static constexpr const char* names[] = {"None", "Chicken", "Duck", "Eagle", "Parrot", "Small", "Middle", "Owl"};
  static_assert(std::size(names) == EnumCount<eBirdSound>, "one name per bird-call kind");
  const int i = int(kind);
  // The kind is cast from a number in the bird table, so the range is checked before indexing.
  return IsEnumValue<eBirdSound>(i) ? names[i] : "None";
}

}  // namespace game
