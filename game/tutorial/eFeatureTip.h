#pragma once
// The tutorial's flag set: one bit per feature tip, saved with the player data.
#include <string>

namespace game {

enum eFeatureTip : int {
  FeatureTipNone = 0,
  ClickBuy1st = 1,
  ClickBuy2nd = 2,
  DragToMerge1 = 4,
  DragToTrack1 = 8,
  NewBox = 32,
  OpenBox = 64,
  DragToMerge2 = 128,
  DragToTrack2 = 256,
  BirdLv4 = 1024,
  BirdLv5 = 2048,
  BirdLv6 = 4096,
  BirdLv7 = 8192,
  OpenShop = 16384,
  RunCountGE2 = 32768,
  Sale = 65536,
};

// The member names of the known bits, joined by ", " ("None" for none); unknown bits
// are left out.
std::string FeatureTipNames(int tips);

}  // namespace game
