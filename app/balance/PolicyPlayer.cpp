#include "app/balance/PolicyPlayer.h"

#include <cstdlib>

#include "app/harness/StatePath.h"

namespace app {

namespace {

// A popup that stays this long is closed with its cross, whatever it offers.
constexpr double kPopupPatience = 30;
// A video is five seconds and the popup counts its double up after it: given this long,
// a popup that has not closed itself by then is closed.
constexpr double kVideoPatience = 12;
// A stuck board is cleared one sale at a time: the buy that follows needs a moment.
constexpr double kSellGap = 3;

std::string Str(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

bool Running(const nlohmann::json& place) { return Flag(place, "running"); }
bool HasBox(const nlohmann::json& place) { return !place.value("box", nlohmann::json()).is_null(); }
bool Empty(const nlohmann::json& place) { return place.value("bird", nlohmann::json()).is_null() && !HasBox(place); }

std::string Index(size_t i) { return std::to_string(i); }

}  // namespace

int PolicyPlayer::BirdLevel(const nlohmann::json& id) {
  if (!id.is_string()) return 0;
  const std::string& s = id.get_ref<const std::string&>();
  const size_t at = s.rfind('_');
  return at == std::string::npos ? 0 : std::atoi(s.c_str() + at + 1);
}

bool PolicyPlayer::Movable(const nlohmann::json& place) {
  if (place.value("bird", nlohmann::json()).is_null()) return false;
  const std::string state = Str(place, "state");
  return state == "Idle" || state == "Running" || state == "TutorialIdle" || state == "TutorialRunning";
}

std::string PolicyPlayer::Wait() const { return "wait " + std::to_string(model_.idleWait); }

std::string PolicyPlayer::Next(const nlohmann::json& state, double time) {
  const nlohmann::json& ads = state.value("ads", nlohmann::json::object());
  if (Flag(ads, "showing") || Flag(ads, "waiting")) return Wait();
  const nlohmann::json open = state.value("popups", nlohmann::json::object()).value("open", nlohmann::json::array());
  if (!open.empty() && open.back().is_string()) return Popup(state, open.back().get<std::string>(), time);
  popup_.clear();
  const std::string tip = Str(state, "currentTip");
  if (!tip.empty() && tip != "None") return Tutorial(state, tip);
  return Play(state, time);
}

std::string PolicyPlayer::Popup(const nlohmann::json&, const std::string& top, double time) {
  if (top != popup_) {
    popup_ = top;
    popupSince_ = time;
    popupActions_ = 0;
  }
  const double since = time - popupSince_;
  const std::string name = "Popup" + top + "/";
  const bool first = popupActions_++ == 0;
  // The popups that offer a video: asked once per showing, then given time to close.
  const auto offer = [&](const char* watch, const char* decline, double settle) {
    if (model_.watchesVideos && first) return "wait " + std::to_string(settle) + "\npress " + name + watch;
    if (!model_.watchesVideos || since > kVideoPatience)
      return "wait " + std::to_string(settle) + "\npress " + name + decline;
    return Wait();
  };
  if (top == "LevelUp") return offer("ButtonAds3X", "ButtonX", 1.5);
  if (top == "Offline") return offer("Button2X", "ButtonGet", 1.0);
  if (top == "AdsProfit5X") return offer("ButtonAds", "ButtonClose", 0.6);
  if (top == "AdsUpgrade") return offer("ButtonAds", "ButtonX", 0.6);
  // Banners and the loading overlay go by themselves; the player never asks to leave.
  if (top == "SpeedUp" || top == "Loading" || top == "Quit") return Wait();
  const char* close = (top == "Rate" || top == "Option") ? "ButtonClose" : "ButtonX";
  if (first || since > kPopupPatience || popupActions_ % 3 == 0) return "wait 0.6\npress " + name + close;
  return Wait();
}

std::optional<std::pair<int, int>> PolicyPlayer::MergePair(const nlohmann::json& places) {
  std::optional<std::pair<int, int>> best;
  int bestLevel = 1 << 30;
  for (size_t i = 0; i < places.size(); ++i) {
    if (!Movable(places[i])) continue;
    const int level = BirdLevel(places[i]["bird"]);
    // The last bird of the chain merges no further.
    if (level >= 40 || level >= bestLevel) continue;
    for (size_t j = i + 1; j < places.size(); ++j) {
      if (!Movable(places[j]) || places[j]["bird"] != places[i]["bird"]) continue;
      // The one that is not running is picked up, so the runner keeps its place.
      const bool iRuns = Running(places[i]);
      best = iRuns ? std::pair<int, int>(int(j), int(i)) : std::pair<int, int>(int(i), int(j));
      bestLevel = level;
      break;
    }
  }
  return best;
}

std::optional<int> PolicyPlayer::HighestIdle(const nlohmann::json& places) {
  std::optional<int> best;
  int bestLevel = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    if (!Movable(places[i]) || Running(places[i])) continue;
    const int level = BirdLevel(places[i]["bird"]);
    if (level > bestLevel) bestLevel = level, best = int(i);
  }
  return best;
}

std::string PolicyPlayer::Tutorial(const nlohmann::json& state, const std::string& tip) {
  const nlohmann::json places = state.value("places", nlohmann::json::array());
  if (tip == "ClickBuy1st" || tip == "ClickBuy2nd") return "press ButtonBuyLvMin\nwait 0.4";
  if (tip == "DragToMerge1" || tip == "DragToMerge2") {
    if (const auto pair = MergePair(places))
      return "drag_place " + Index(size_t(pair->first)) + " " + Index(size_t(pair->second)) + "\nwait 0.4";
  }
  if (tip == "DragToTrack1" || tip == "DragToTrack2") {
    if (const auto i = HighestIdle(places)) return "drag_place_track " + Index(size_t(*i));
  }
  if (tip == "OpenBox")
    for (size_t i = 0; i < places.size(); ++i)
      if (HasBox(places[i])) return "tap_box " + Index(i);
  return Wait();
}

std::string PolicyPlayer::Play(const nlohmann::json& state, double time) {
  if (Flag(state.value("bonus", nlohmann::json::object()), "visible")) return "tap_bonus";
  const nlohmann::json places = state.value("places", nlohmann::json::array());
  for (size_t i = 0; i < places.size(); ++i)
    if (HasBox(places[i])) return "tap_box " + Index(i) + "\nwait 0.1";
  if (const auto pair = MergePair(places))
    return "drag_place " + Index(size_t(pair->first)) + " " + Index(size_t(pair->second));
  // The track full, and with the best birds: a runner weaker than a bird at rest is
  // called back to make room for it.
  const int running = state.value("nowRunPlaceCount", 0), capacity = state.value("canRunPlaceCount", 0);
  const std::optional<int> idle = HighestIdle(places);
  if (idle && running < capacity) return "drag_place_track " + Index(size_t(*idle));
  if (idle && running > 0) {
    std::optional<size_t> weakest;
    int weakestLevel = 1 << 30;
    for (size_t i = 0; i < places.size(); ++i) {
      if (!Movable(places[i]) || !Running(places[i])) continue;
      const int level = BirdLevel(places[i]["bird"]);
      if (level < weakestLevel) weakestLevel = level, weakest = i;
    }
    if (weakest && weakestLevel < BirdLevel(places[size_t(*idle)]["bird"])) return "tap_place " + Index(*weakest);
  }
  const nlohmann::json boosts = state.value("boosts", nlohmann::json::object());
  // The speed-up's button shows once the level-4 bird's tip has been had.
  bool speedUpShown = false;
  for (const nlohmann::json& t : state.value("tips", nlohmann::json::array()))
    speedUpShown = speedUpShown || t == "BirdLv4";
  if (model_.pressesSpeedUp && speedUpShown && running > 0 &&
      !Flag(boosts.value("speedUp", nlohmann::json::object()), "running"))
    return "press ButtonSpeedUp\nwait 0.2";
  bool room = false;
  for (const nlohmann::json& p : places) room = room || Empty(p);
  const std::string money = Str(state, "money"), cost = Str(state, "buyCost");
  const auto affordable = CompareDecimals(money, cost.empty() ? "0" : cost);
  if (room && !cost.empty() && affordable && *affordable >= 0) return "press ButtonBuyLvMin";
  // Stuck: every place taken and no pair. The lowest bird at rest goes to the bucket (the
  // highest can never be sold), so that a buy can make a pair.
  if (!room && time - lastSell_ >= kSellGap) {
    const int highest = BirdLevel(state.value("maxBird", nlohmann::json()));
    std::optional<size_t> lowest;
    int lowestLevel = highest;
    for (size_t i = 0; i < places.size(); ++i) {
      if (!Movable(places[i]) || Running(places[i])) continue;
      const int level = BirdLevel(places[i]["bird"]);
      if (level < lowestLevel) lowestLevel = level, lowest = i;
    }
    if (lowest) {
      lastSell_ = time;
      return "drag_place_sell " + Index(*lowest);
    }
  }
  return Wait();
}

}  // namespace app
