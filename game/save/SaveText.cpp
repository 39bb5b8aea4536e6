#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "game/save/PlayerData.h"
#include "game/save/SaveDescription.h"

namespace game {

const char* BoxTypeName(eBoxType type) {
  static constexpr const char* names[] = {"None", "Common", "AdsFree", "AdsUpgrade", "Tutorial"};
  static_assert(std::size(names) == EnumCount<eBoxType>, "one name per box type");
  const int i = int(type);
  return IsEnumValue<eBoxType>(i) ? names[i] : "None";
}

const char* BirdFlyStateName(eBirdFlyState state) {
  static constexpr const char* names[] = {"None", "StraightUp", "UpperCircle", "StraightDown", "DownCircle", "Ready"};
  static_assert(std::size(names) == EnumCount<eBirdFlyState>, "one name per runner state");
  const int i = int(state);
  return IsEnumValue<eBirdFlyState>(i) ? names[i] : "None";
}

std::string FloatText(float value) {
  if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
  if (!std::isfinite(value)) return "0.0";  // never in a save: the game writes finite positions
  // The fewest significant digits that read back as the same float...
  char buf[48];
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, double(value));
    if (std::strtof(buf, nullptr) == value) break;
  }
  // ...written without an exponent where that stays short, always with a point.
  const double magnitude = std::fabs(double(value));
  if (magnitude >= 1e-5 && magnitude < 1e15) {
    const int decimals = std::max(0, digits - 1 - static_cast<int>(std::floor(std::log10(magnitude))));
    std::snprintf(buf, sizeof buf, "%.*f", decimals, double(value));
    std::string text(buf);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
  }
  std::snprintf(buf, sizeof buf, "%.*g", digits, double(value));
  return buf;
}

namespace {

// The levels of objects and lists that a record's text can hold, its own object included.
int NestingDepth(const ISaveTable& table) {
  int inner = 0;
  for (size_t i = 0; i < table.FieldCount(); ++i) {
    int depth = table.List(i) ? 1 : 0;
    if (const ISaveTable* record = table.Inner(i)) depth = NestingDepth(*record) + (table.Keyed(i) ? 1 : 0);
    inner = std::max(inner, depth);
  }
  return 1 + inner;
}

// The text opens no more than `limit` objects and lists inside each other. Read without
// the JSON parser, whose recursion a deep enough text would overflow.
bool NestsWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inText = false, escaped = false;
  for (char c : text) {
    if (inText) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

}  // namespace

int SaveNestingDepth() {
  static const int depth = NestingDepth(PlayerDataTable());
  return depth;
}

std::string SaveText(const PlayerData& d) {
  SaveWriter out;
  out.BeginObject();
  PlayerDataTable().Write(out, d);
  out.EndObject();
  return out.TakeText();
}

bool ParseSaveText(std::string_view text, int32_t offset, PlayerData& out, std::string& error) {
  error.clear();
  if (!NestsWithin(text, SaveNestingDepth()))
    return error = "nested deeper than a save can be (" + std::to_string(SaveNestingDepth()) + " levels)", false;
  SaveJson doc;
  try {
    doc = SaveJson::parse(text);
  } catch (const SaveJson::exception& e) {  // syntax errors and numbers out of range
    error = std::string("not JSON: ") + e.what();
    return false;
  }
  if (!doc.is_object()) return error = "not a player-data tree (expected an object)", false;
  const SaveTable<PlayerData>& root = PlayerDataTable();
  SaveReader in(std::string(root.RecordName()), offset, out.CloseAppTime, error);
  PlayerData d = in.Fresh<PlayerData>();
  root.Read(in, doc, d);
  if (!in.Ok()) return false;
  out = std::move(d);
  return true;
}

}  // namespace game
