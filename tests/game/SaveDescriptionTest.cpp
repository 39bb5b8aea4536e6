// The save's description: every key of a record is named once, and the text written is
// exactly what the tables describe.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/save/SaveDescription.h"
#include "game/save/SaveFields.h"

namespace {

using namespace game;

// "Record.Key" of every key that its table names more than once, for the table and every
// table below it.
void FindDuplicateKeys(const ISaveTable& table, std::set<const ISaveTable*>& seen, std::vector<std::string>& out) {
  if (!seen.insert(&table).second) return;
  std::map<std::string_view, int> counts;
  for (size_t i = 0; i < table.FieldCount(); ++i) {
    if (++counts[table.Key(i)] == 2) out.push_back(std::string(table.RecordName()) + "." + std::string(table.Key(i)));
    if (const ISaveTable* inner = table.Inner(i)) FindDuplicateKeys(*inner, seen, out);
  }
}

std::vector<std::string> DuplicateKeys(const ISaveTable& root) {
  std::set<const ISaveTable*> seen;
  std::vector<std::string> out;
  FindDuplicateKeys(root, seen, out);
  return out;
}

// Where the written object and the table disagree: a described member not written, or a
// member written that no table describes, at any depth.
void CompareWithTable(const ISaveTable& table, const SaveJson& object, const std::string& at,
                      std::vector<std::string>& out) {
  std::set<std::string> described;
  for (size_t i = 0; i < table.FieldCount(); ++i) {
    const std::string key(table.Key(i));
    described.insert(key);
    const auto member = object.find(key);
    if (member == object.end()) {
      out.push_back(at + key + " is not written");
      continue;
    }
    const ISaveTable* inner = table.Inner(i);
    if (!inner) continue;
    if (!table.Keyed(i)) {
      CompareWithTable(*inner, *member, at + key + ".", out);
      continue;
    }
    for (const auto& [name, record] : member->items())
      CompareWithTable(*inner, record, at + key + "." + name + ".", out);
  }
  for (const auto& [key, value] : object.items())
    if (!described.count(key)) out.push_back(at + key + " is not described");
}

TEST(SaveDescriptionTest, EveryRecordNamesEachOfItsKeysOnce) {
  EXPECT_EQ(DuplicateKeys(PlayerDataTable()), std::vector<std::string>{});

  // The walk finds a key named twice, at any depth.
  struct Leaf {
    int a = 0, b = 0;
  };
  struct Root {
    Leaf leaf;
  };
  static constexpr SaveField<Leaf> leafFields[] = {field::Whole<&Leaf::a>("a"), field::Whole<&Leaf::b>("a")};
  static constexpr SaveTable<Leaf> leaf("Leaf", leafFields);
  static constexpr SaveField<Root> rootFields[] = {field::Object<&Root::leaf>("leaf", leaf)};
  static constexpr SaveTable<Root> root("Root", rootFields);
  EXPECT_EQ(DuplicateKeys(root), std::vector<std::string>{"Leaf.a"});
}

TEST(SaveDescriptionTest, TheWrittenTextHasExactlyTheDescribedMembers) {
  PlayerData d(engine::DateTime(0, 0));
  SceneData& s = d.SceneDatas[1];
  s.PlaceState[0].BirdID = "Bird1_1";
  s.PlaceState[3].BoxType = eBoxType::Common;
  s.BirdBuyStates = {{"Bird1_1", {}}, {"Bird1_2", {}}};
  // Written only while a box waits.
  s.WaitingBoxes[0] = {eBoxType::AdsFree, "Bird1_3"};
  d.SceneDatas[2].WaitingBoxes[0] = {eBoxType::AdsFree, "Bird1_4"};
  std::vector<std::string> differences;
  CompareWithTable(PlayerDataTable(), SaveJson::parse(SaveText(d)), "", differences);
  EXPECT_EQ(differences, std::vector<std::string>{});
}

// A bad member inside a vector names the vector too, so the message points at the one
// member the text got wrong.
TEST(SaveDescriptionTest, ABadMemberIsNamedByItsWholePath) {
  const struct {
    const char* flight;
    const char* error;
  } cases[] = {
      {R"({"Pos":{"x":"a"}})", "PlayerData.SceneDatas.1.PlaceState.0.BirdFlySaveState.Pos.x: expected a number"},
      {R"({"Angle":{"z":true}})", "PlayerData.SceneDatas.1.PlaceState.0.BirdFlySaveState.Angle.z: expected a number"},
  };
  for (const auto& c : cases) {
    PlayerData d;
    std::string error;
    const std::string text =
        std::string(R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BirdFlySaveState":)") + c.flight + "}}}}}";
    EXPECT_FALSE(ParseSaveText(text, 0, d, error)) << text;
    EXPECT_EQ(error, c.error);
  }
}

// The bounds of the saved enums are the enums' own: every member reads, one past the
// last fails (a box) or restarts (a runner).
TEST(SaveDescriptionTest, EnumBoundsFollowTheEnums) {
  for (int v = 0; v <= EnumCount<eBoxType>; ++v) {
    PlayerData d;
    std::string error;
    const std::string text = R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BoxType":)" + std::to_string(v) + "}}}}}";
    EXPECT_EQ(ParseSaveText(text, 0, d, error), v < EnumCount<eBoxType>) << v;
    if (v == EnumCount<eBoxType>)
      EXPECT_NE(error.find("from 0 to " + std::to_string(EnumLast<eBoxType>)), std::string::npos) << error;
    else
      EXPECT_EQ(int(d.SceneDatas.at(1).PlaceState.at(0).BoxType), v);
  }
  for (int v = 0; v <= EnumCount<eBirdFlyState>; ++v) {
    PlayerData d;
    std::string error;
    const std::string text =
        R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BirdFlySaveState":{"State":)" + std::to_string(v) + "}}}}}}";
    ASSERT_TRUE(ParseSaveText(text, 0, d, error)) << error;
    EXPECT_EQ(d.SceneDatas.at(1).PlaceState.at(0).BirdFlySaveState.State,
              v < EnumCount<eBirdFlyState> ? eBirdFlyState(v) : eBirdFlyState::Ready);
  }
  EXPECT_STREQ(BoxTypeName(eBoxType(EnumLast<eBoxType>)), "Tutorial");
  EXPECT_STREQ(BirdFlyStateName(eBirdFlyState(EnumLast<eBirdFlyState>)), "Ready");
}

}  // namespace

namespace {

// A box granted on a full board waits in the save; most saves have none and keep the text
// they always had.
TEST(SaveDescriptionTest, WaitingBoxesAreWrittenOnlyWhileABoxWaitsAndReadBackInTheirOrder) {
  PlayerData d(engine::DateTime(0, 0));
  d.SceneDatas[1];
  EXPECT_EQ(SaveText(d).find("WaitingBoxes"), std::string::npos);
  d.SceneDatas[1].WaitingBoxes = {{0, {eBoxType::AdsFree, "Bird1_3"}}, {1, {eBoxType::AdsUpgrade, "Bird1_7"}}};
  PlayerData back(engine::DateTime(0, 0));
  std::string error;
  ASSERT_TRUE(ParseSaveText(SaveText(d), 0, back, error)) << error;
  EXPECT_EQ(back.SceneDatas.at(1).WaitingBoxes, d.SceneDatas.at(1).WaitingBoxes);
}

}  // namespace
