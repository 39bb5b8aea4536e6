#pragma once
// The names of the sounds: effects, music tracks and the bird-call kinds of the bird
// table. Each name is also the clip's file name.
#include "game/core/EnumTraits.h"

namespace game {

enum class SoundName : int {
  None = 0,
  AddMoney = 1,
  AdsFinish = 2,
  BoxDrop = 3,
  ButtonYes = 4,
  ButtonNo = 5,
  BonusCoins = 6,
  BonusShow = 7,
  Fuse = 8,
  BirdDrag1 = 9,
  BirdDrag2 = 10,
  BirdDrag3 = 11,
  BirdDrag4 = 12,
  BirdDrag5 = 13,
  LevelUp = 14,
  NewItem = 15,
  NewBird1 = 16,
  NewBird2 = 17,
  Offline = 18,
  OpenBox = 19,
  Rate = 20,
  ShopMoneyBuy = 21,
};
template <>
struct EnumTraits<SoundName> {
  static constexpr SoundName Last = SoundName::ShopMoneyBuy;
};

enum class BGMName : int { None = 0, Common = 1, SpeedUp = 2 };

enum class eBirdSound : int { None = 0, Chicken = 1, Duck = 2, Eagle = 3, Parrot = 4, Small = 5, Middle = 6, Owl = 7 };
template <>
struct EnumTraits<eBirdSound> {
  static constexpr eBirdSound Last = eBirdSound::Owl;
};

const char* SoundFileName(SoundName sound);
const char* BGMFileName(BGMName bgm);
const char* BirdSoundName(eBirdSound kind);

}  // namespace game
