/*
 * Turns a set of tip bits into readable text. FeatureTipNames walks kFeatureTips, so that array's
 * order is the order of the output, and takes each name from TipName.
 */
#include "game/save/eFeatureTip.h"

namespace game {

namespace {

const char* TipName(eFeatureTip tip) {
  switch (tip) {
    case FeatureTipNone: return "None";
    case ClickBuy1st: return "ClickBuy1st";
    case ClickBuy2nd: return "ClickBuy2nd";
    case DragToMerge1: return "DragToMerge1";
    case DragToTrack1: return "DragToTrack1";
    case NewBox: return "NewBox";
    case OpenBox: return "OpenBox";
    case DragToMerge2: return "DragToMerge2";
    case DragToTrack2: return "DragToTrack2";
    case BirdLv4: return "BirdLv4";
    case BirdLv5: return "BirdLv5";
    case BirdLv6: return "BirdLv6";
    case BirdLv7: return "BirdLv7";
    case OpenShop: return "OpenShop";
    case RunCountGE2: return "RunCountGE2";
    case Sale: return "Sale";
  }
  return "";
}

}  // namespace

std::string FeatureTipNames(int tips) {
  std::string out;
  // Tips 5 (1 + 4) gives "ClickBuy1st, DragToMerge1"; 16 belongs to no tip, so alone it gives
  // "None".
  for (eFeatureTip bit : kFeatureTips)
    if (tips & bit) out += (out.empty() ? "" : ", ") + std::string(TipName(bit));
  return out.empty() ? "None" : out;
}

}  // namespace game
