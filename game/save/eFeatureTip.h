#pragma once
// The tutorial's flag set: one bit per feature tip, saved with the player data. It lives
// with the save so that every service that reports it (the tutorial, analytics) can name
// its tips.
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

// Every tip, in ascending value order.
inline constexpr eFeatureTip kFeatureTips[] = {ClickBuy1st, ClickBuy2nd,  DragToMerge1, DragToTrack1, NewBox,
                                               OpenBox,     DragToMerge2, DragToTrack2, BirdLv4,      BirdLv5,
                                               BirdLv6,     BirdLv7,      OpenShop,     RunCountGE2,  Sale};

// The member names of the known bits in ascending value order, joined by ", " ("None"
// for none); unknown bits are left out.
std::string FeatureTipNames(int tips);

}  // namespace game
