#pragma once
// The player's progress: one tree, written whole into a save slot as JSON text.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "game/core/EnumTraits.h"

namespace game {

enum class eBoxType { None = 0, Common = 1, AdsFree = 2, AdsUpgrade = 3, Tutorial = 4 };
template <>
struct EnumTraits<eBoxType> {
  static constexpr eBoxType Last = eBoxType::Tutorial;
};
enum class eBirdFlyState { None = 0, StraightUp = 1, UpperCircle = 2, StraightDown = 3, DownCircle = 4, Ready = 5 };
template <>
struct EnumTraits<eBirdFlyState> {
  static constexpr eBirdFlyState Last = eBirdFlyState::Ready;
};
enum class eTutorialStep { None = 0 };
const char* BoxTypeName(eBoxType type);
const char* BirdFlyStateName(eBirdFlyState state);
enum eFeatureDeco : int {
  FeatureDecoNone = 0,
  TrackLand = 1,
  BirdHome = 2,
  Waterfall = 4,
  Shed = 8,
  Rafflesia = 16,
  Forest = 32,
  Fence = 64
};

struct BirdFlySaveState {
  engine::Vec2 Pos;
  engine::Vec3 Angle;
  eBirdFlyState State = eBirdFlyState::None;
  bool operator==(const BirdFlySaveState&) const = default;
};

struct PlaceSaveState {
  std::optional<std::string> BirdID;  // null: no bird
  eBoxType BoxType = eBoxType::None;
  bool IsRun = false;
  game::BirdFlySaveState BirdFlySaveState;  // the member keeps the save text's name
  bool IsEmpty() const { return (!BirdID || BirdID->empty()) && BoxType == eBoxType::None; }
  bool operator==(const PlaceSaveState&) const = default;
};

struct BirdBuyState {
  int MoneyTimes = 0;
  bool HaveDiscount = false;
  bool operator==(const BirdBuyState&) const = default;
};

// A box granted while every place was taken (a free bird whose video ended on a full
// board): kept until a place frees.
struct WaitingBox {
  eBoxType BoxType = eBoxType::AdsFree;
  std::string BirdID;
  bool operator==(const WaitingBox&) const = default;
};

struct SceneData {
  std::string Money = "2000";
  std::string MoneyPer = "0";
  int Level = 1;
  int Exp = 0;
  engine::DateTime LeaveStageTime, SpeedUpEndTime, Profit5XEndTime;
  std::vector<std::string> BirdHave;
  std::string MaxBird;
  std::map<int, PlaceSaveState> PlaceState;
  // In the order the birds were first bought, as the save text lists them.
  std::vector<std::pair<std::string, BirdBuyState>> BirdBuyStates;
  std::map<int, WaitingBox> WaitingBoxes;  // by the order they were granted

  explicit SceneData(engine::DateTime created = {})
      : LeaveStageTime(created), SpeedUpEndTime(created), Profit5XEndTime(created) {}
  bool operator==(const SceneData&) const = default;
};

struct PlayerData {
  std::string AppVersion;
  engine::DateTime CloseAppTime;
  int TutorialStep = 0;
  int FeatureTip = 0;
  int FeatureDeco = 0;
  std::map<int, SceneData> SceneDatas;

  explicit PlayerData(engine::DateTime created = {}) : CloseAppTime(created) {}
  bool operator==(const PlayerData&) const = default;
};

// The save text: compact JSON, members in field order, enums as integers, floats in
// their shortest form with a point or an exponent, date-times in ISO 8601 local time.
// Both directions walk one description of the records (SaveDescription.h).
std::string SaveText(const PlayerData& data);
// False (with the reason) for text that is not a player-data tree: nested deeper than the
// tree, not JSON, a member of the wrong type, or a money text that is no number or beyond
// any reachable amount. Missing members keep their defaults; a whole number or an amount
// out of its range is brought into it with one error naming the member; date-times are
// read in the given local offset.
bool ParseSaveText(std::string_view text, int32_t localOffsetSeconds, PlayerData& out, std::string& error);
// The levels of objects and lists inside each other that a save text can have; a deeper
// text is no save.
int SaveNestingDepth();
// The shortest text that reads back as the same float, always with a point or exponent.
std::string FloatText(float value);

}  // namespace game
