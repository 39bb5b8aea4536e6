#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include "game/core/BigFloat.h"
#include "game/save/PlayerData.h"

namespace game {

const char* BoxTypeName(eBoxType type) {
  static constexpr const char* names[] = {"None", "Common", "AdsFree", "AdsUpgrade", "Tutorial"};
  const int i = int(type);
  return i >= 0 && i < 5 ? names[i] : "None";
}

const char* BirdFlyStateName(eBirdFlyState state) {
  static constexpr const char* names[] = {"None", "StraightUp", "UpperCircle", "StraightDown", "DownCircle", "Ready"};
  const int i = int(state);
  return i >= 0 && i < 6 ? names[i] : "None";
}
namespace {

using Json = nlohmann::ordered_json;

void Quote(std::string& out, std::string_view text) { out += Json(std::string(text)).dump(); }

class Writer {
 public:
  std::string out;
  void Open() {
    out += '{';
    first_ = true;
  }
  void Close() {
    out += '}';
    first_ = false;
  }
  void Key(const char* key) {
    if (!first_) out += ',';
    first_ = false;
    Quote(out, key);
    out += ':';
  }
  void Str(const char* key, std::string_view v) { Key(key), Quote(out, v); }
  void Int(const char* key, long long v) { Key(key), out += std::to_string(v); }
  void Bool(const char* key, bool v) { Key(key), out += v ? "true" : "false"; }
  void Float(const char* key, float v) { Key(key), out += FloatText(v); }
  void Time(const char* key, const engine::DateTime& t) { Str(key, t.ToIso8601()); }
  void Begin(const char* key) { Key(key), Open(); }
  void BeginList(const char* key) {
    Key(key), out += '[';
    first_ = true;
  }
  void Item(std::string_view v) {
    if (!first_) out += ',';
    first_ = false;
    Quote(out, v);
  }
  void EndList() {
    out += ']';
    first_ = false;
  }

 private:
  bool first_ = true;
};

void WriteFly(Writer& w, const BirdFlySaveState& f) {
  w.Begin("Pos");
  w.Float("x", f.Pos.x), w.Float("y", f.Pos.y);
  w.Close();
  w.Begin("Angle");
  w.Float("x", f.Angle.x), w.Float("y", f.Angle.y), w.Float("z", f.Angle.z);
  w.Close();
  w.Int("State", int(f.State));
}

void WriteScene(Writer& w, const SceneData& s) {
  w.Str("Money", s.Money);
  w.Str("MoneyPer", s.MoneyPer);
  w.Int("Level", s.Level);
  w.Int("Exp", s.Exp);
  w.Time("LeaveStageTime", s.LeaveStageTime);
  w.Time("SpeedUpEndTime", s.SpeedUpEndTime);
  w.Time("Profit5XEndTime", s.Profit5XEndTime);
  w.BeginList("BirdHave");
  for (const std::string& id : s.BirdHave) w.Item(id);
  w.EndList();
  w.Str("MaxBird", s.MaxBird);
  w.Begin("PlaceState");
  for (const auto& [id, p] : s.PlaceState) {
    w.Begin(std::to_string(id).c_str());
    w.Key("BirdID");
    if (p.BirdID)
      Quote(w.out, *p.BirdID);
    else
      w.out += "null";
    w.Int("BoxType", int(p.BoxType));
    w.Bool("IsRun", p.IsRun);
    w.Begin("BirdFlySaveState");
    WriteFly(w, p.BirdFlySaveState);
    w.Close();
    w.Close();
  }
  w.Close();
  w.Begin("BirdBuyStates");
  for (const auto& [id, b] : s.BirdBuyStates) {
    w.Begin(id.c_str());
    w.Int("MoneyTimes", b.MoneyTimes);
    w.Bool("HaveDiscount", b.HaveDiscount);
    w.Close();
  }
  w.Close();
}

// --- Reading -----------------------------------------------------------------------------

class Reader {
 public:
  Reader(int32_t offset, std::string& error) : offset_(offset), error_(error) {}
  bool Ok() const { return error_.empty(); }

  const Json* Member(const Json& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
  }
  void Fail(const std::string& where, const char* expected) {
    if (error_.empty()) error_ = where + ": expected " + expected;
  }
  void Str(const Json& o, const char* key, std::string& out, const std::string& where) {
    if (const Json* v = Member(o, key)) {
      if (v->is_string())
        out = v->get<std::string>();
      else
        Fail(where + "." + key, "a text");
    }
  }
  void Money(const Json& o, const char* key, std::string& out, const std::string& where) {
    Str(o, key, out, where);
    BigFloat ignored;
    if (Ok() && !BigFloat::TryParse(out, ignored)) Fail(where + "." + key, "a number");
  }
  void Int(const Json& o, const char* key, int& out, const std::string& where) {
    if (const Json* v = Member(o, key)) {
      if (v->is_number_integer())
        out = v->get<int>();
      else
        Fail(where + "." + key, "a whole number");
    }
  }
  void Bool(const Json& o, const char* key, bool& out, const std::string& where) {
    if (const Json* v = Member(o, key)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        Fail(where + "." + key, "true or false");
    }
  }
  void Float(const Json& o, const char* key, float& out, const std::string& where) {
    if (const Json* v = Member(o, key)) {
      if (v->is_number())
        out = v->get<float>();
      else
        Fail(where + "." + key, "a number");
    }
  }
  void Time(const Json& o, const char* key, engine::DateTime& out, const std::string& where) {
    if (const Json* v = Member(o, key)) {
      const auto t = v->is_string() ? engine::DateTime::ParseIso8601(v->get<std::string>()) : std::nullopt;
      if (!t) return Fail(where + "." + key, "an ISO 8601 date-time");
      out = engine::DateTime(t->UtcTicks(), offset_);  // in the device's local time
    }
  }
  const Json* Object(const Json& o, const char* key, const std::string& where) {
    const Json* v = Member(o, key);
    if (v && !v->is_object()) {
      Fail(where + "." + key, "an object");
      return nullptr;
    }
    return v;
  }

 private:
  int32_t offset_;
  std::string& error_;
};

// "where.Member.key", the path a message names; built in place, one allocation.
std::string MemberPath(const std::string& where, const char* member, const std::string& key) {
  std::string path = where;
  path += member;
  path += key;
  return path;
}

bool IndexKey(const std::string& key, int& out) {
  char* end = nullptr;
  const long v = std::strtol(key.c_str(), &end, 10);
  if (key.empty() || *end != '\0' || v < 0 || v > 1000000) return false;
  out = int(v);
  return true;
}

void ReadPlace(Reader& r, const Json& o, PlaceSaveState& p, const std::string& where) {
  if (const Json* id = r.Member(o, "BirdID")) {
    if (id->is_string())
      p.BirdID = id->get<std::string>();
    else if (!id->is_null())
      r.Fail(where + ".BirdID", "a text or null");
  }
  int box = 0;
  r.Int(o, "BoxType", box, where);
  if (box < 0 || box > 4) r.Fail(where + ".BoxType", "a box type from 0 to 4");
  p.BoxType = eBoxType(box);
  r.Bool(o, "IsRun", p.IsRun, where);
  if (const Json* f = r.Object(o, "BirdFlySaveState", where)) {
    const std::string at = where + ".BirdFlySaveState";
    if (const Json* pos = r.Object(*f, "Pos", at))
      r.Float(*pos, "x", p.BirdFlySaveState.Pos.x, at), r.Float(*pos, "y", p.BirdFlySaveState.Pos.y, at);
    if (const Json* a = r.Object(*f, "Angle", at)) {
      r.Float(*a, "x", p.BirdFlySaveState.Angle.x, at);
      r.Float(*a, "y", p.BirdFlySaveState.Angle.y, at);
      r.Float(*a, "z", p.BirdFlySaveState.Angle.z, at);
    }
    int state = 0;
    r.Int(*f, "State", state, at);
    // A lap state the runner does not know restarts the lap from its saved position;
    // the rest of the save is good and stays.
    if (state < 0 || state > 5) {
      engine::Log::Info(at + ".State " + std::to_string(state) + " is no runner state: the runner starts from Ready");
      state = int(eBirdFlyState::Ready);
    }
    p.BirdFlySaveState.State = eBirdFlyState(state);
  }
}

void ReadScene(Reader& r, const Json& o, SceneData& s, const std::string& where) {
  r.Money(o, "Money", s.Money, where);
  r.Money(o, "MoneyPer", s.MoneyPer, where);
  r.Int(o, "Level", s.Level, where);
  r.Int(o, "Exp", s.Exp, where);
  r.Time(o, "LeaveStageTime", s.LeaveStageTime, where);
  r.Time(o, "SpeedUpEndTime", s.SpeedUpEndTime, where);
  r.Time(o, "Profit5XEndTime", s.Profit5XEndTime, where);
  if (const Json* have = r.Member(o, "BirdHave")) {
    if (!have->is_array()) return r.Fail(where + ".BirdHave", "a list of bird IDs");
    for (const Json& id : *have) {
      if (!id.is_string()) return r.Fail(where + ".BirdHave", "a list of bird IDs");
      if (std::find(s.BirdHave.begin(), s.BirdHave.end(), id.get<std::string>()) == s.BirdHave.end())
        s.BirdHave.push_back(id.get<std::string>());
    }
  }
  r.Str(o, "MaxBird", s.MaxBird, where);
  if (const Json* places = r.Object(o, "PlaceState", where)) {
    for (const auto& [key, value] : places->items()) {
      int id = 0;
      const std::string at = MemberPath(where, ".PlaceState.", key);
      if (!IndexKey(key, id)) return r.Fail(at, "a place number as the member name");
      if (!value.is_object()) return r.Fail(at, "an object");
      ReadPlace(r, value, s.PlaceState[id], at);
    }
  }
  if (const Json* buys = r.Object(o, "BirdBuyStates", where)) {
    for (const auto& [key, value] : buys->items()) {
      const std::string at = MemberPath(where, ".BirdBuyStates.", key);
      if (!value.is_object()) return r.Fail(at, "an object");
      BirdBuyState b;
      r.Int(value, "MoneyTimes", b.MoneyTimes, at);
      r.Bool(value, "HaveDiscount", b.HaveDiscount, at);
      s.BirdBuyStates.emplace_back(key, b);
    }
  }
}

}  // namespace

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

std::string SaveText(const PlayerData& d) {
  Writer w;
  w.Open();
  w.Str("AppVersion", d.AppVersion);
  w.Time("CloseAppTime", d.CloseAppTime);
  w.Int("TutorialStep", d.TutorialStep);
  w.Int("FeatureTip", d.FeatureTip);
  w.Int("FeatureDeco", d.FeatureDeco);
  w.Begin("SceneDatas");
  for (const auto& [index, scene] : d.SceneDatas) {
    w.Begin(std::to_string(index).c_str());
    WriteScene(w, scene);
    w.Close();
  }
  w.Close();
  w.Close();
  return w.out;
}

bool ParseSaveText(std::string_view text, int32_t offset, PlayerData& out, std::string& error) {
  error.clear();
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception& e) {  // syntax errors and numbers out of range
    error = std::string("not JSON: ") + e.what();
    return false;
  }
  if (!doc.is_object()) return error = "not a player-data tree (expected an object)", false;
  PlayerData d(out.CloseAppTime);
  Reader r(offset, error);
  r.Str(doc, "AppVersion", d.AppVersion, "PlayerData");
  r.Time(doc, "CloseAppTime", d.CloseAppTime, "PlayerData");
  r.Int(doc, "TutorialStep", d.TutorialStep, "PlayerData");
  r.Int(doc, "FeatureTip", d.FeatureTip, "PlayerData");
  r.Int(doc, "FeatureDeco", d.FeatureDeco, "PlayerData");
  if (const Json* scenes = r.Object(doc, "SceneDatas", "PlayerData")) {
    for (const auto& [key, value] : scenes->items()) {
      int index = 0;
      const std::string at = "PlayerData.SceneDatas." + key;
      if (!IndexKey(key, index)) return r.Fail(at, "a scene number as the member name"), false;
      if (!value.is_object()) return r.Fail(at, "an object"), false;
      auto [it, added] = d.SceneDatas.emplace(index, SceneData(out.CloseAppTime));
      ReadScene(r, value, it->second, at);
    }
  }
  if (!r.Ok()) return false;
  out = std::move(d);
  return true;
}

}  // namespace game
