/*
 * Checks the game's JSON tables on two levels. Small inline texts pin down how a table parses,
 * which defaults it gives and how it reports bad input; the tables of the built catalog are then
 * read from disk and checked row against row for game balance, readable colours and complete
 * translations. The localization tests also need a settings store, because the current language is
 * read from there.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "../support/EngineFixture.h"
#include "engine/core/ColorContrast.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/localization/LocalizationTable.h"
#include "game/save/PlayerData.h"
#include "game/save/SettingsSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"

namespace {

using namespace game;

// The rows are out of level order, and each has its own oddity: B3 has a Profit that is no number,
// B2 lacks several columns, and X1 carries a column the table does not know. None of these may
// make the load fail.
constexpr const char* kBirds = R"({
  "B3": {"Asset": "Owl", "Stage": 1, "Level": 3, "Next": "None", "Profit": "not money", "Speed": 1.2},
  "B1": {"Asset": "Sparrow", "Stage": 1, "Level": 1, "Next": "B2", "Profit": "12.5", "Sound": 5},
  "B2": {"Stage": 1, "Level": 2, "Next": "B3"},
  "X1": {"Stage": 2, "Level": 2, "Unknown column": [1, 2]}
})";

TEST(TableBaseTest, RowsKeepFileOrderAndMissingColumnsTheirDefaults) {
  BirdTable t(kBirds, "BirdTable");
  ASSERT_TRUE(t.Ok()) << t.Error();
  // File order is neither sorted by id nor by Level, so a table kept in a sorted map would fail
  // here.
  EXPECT_EQ(t.GetListID(), (std::vector<std::string>{"B3", "B1", "B2", "X1"}));
  EXPECT_EQ(t.Count(), 4);
  EXPECT_EQ(t.Asset("B2"), "");
  EXPECT_FLOAT_EQ(t.Speed("B3"), 1.2f);
  EXPECT_EQ(t.Sound("B1"), 5);
}

TEST(TableBaseTest, DataOfAnUnknownRowLogsAndGivesDefaults) {
  BirdTable t(kBirds, "BirdTable");
  engine::LogCapture log;
  const BirdData d = t.Data("Nope");
  EXPECT_EQ(log.CountContaining("Not ContainsKey : Nope"), 1);
  EXPECT_EQ(d.Level, 0);
  EXPECT_EQ(d.Asset, "");
  t.Data("Nope");
  // The message is not held back after the first time: each failed Data call logs once more.
  EXPECT_EQ(log.CountContaining("Not ContainsKey : Nope"), 2);
  // Typed queries do not log.
  t.Asset("Nope");
  EXPECT_EQ(log.Lines().size(), 2u);
}

// A rejected table keeps no rows, even when the error sits in a single column, and its error text
// names the place. The messages are looked for as parts of the error, so the wording around them
// may change.
TEST(TableBaseTest, BadTextIsRejectedWithWhereItWentWrong) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"{\"B1\": {\"Level\": 1,}", "BirdTable: not valid JSON"},
      {"[1, 2]", "BirdTable: expected one object of rows"},
      {"{\"B1\": 5}", "row \"B1\" is not an object"},
      {"{\"B1\": {\"Level\": \"one\"}}", "row \"B1\", column \"Level\": expected a whole number, found \"one\""},
      {"{\"B1\": {\"Speed\": true}}", "column \"Speed\": expected a number"},
      {"{\"B1\": {\"Next\": 3}}", "column \"Next\": expected a text"},
      {"{\"B1\": {\"Level\": 2.5}}", "column \"Level\": expected a whole number"},
      {"{\"B1\": {\"Speed\": 1e999}}", "BirdTable: not valid JSON"},  // a number out of range
  };
  for (const Case& c : cases) {
    BirdTable t(c.text, "BirdTable");
    EXPECT_FALSE(t.Ok()) << c.text;
    EXPECT_NE(t.Error().find(c.message), std::string::npos) << t.Error();
    EXPECT_EQ(t.Count(), 0);
  }
  // The first 60 characters end inside row B3, so the parser runs out of text, and its error has
  // to say on which line.
  BirdTable truncated(std::string(kBirds).substr(0, 60), "BirdTable");
  EXPECT_NE(truncated.Error().find("line"), std::string::npos) << truncated.Error();
}

TEST(BirdTableTest, QueriesAndDerivedQueries) {
  BirdTable t(kBirds, "BirdTable");
  EXPECT_EQ(t.Level(""), 1);
  // Level falls back to 1 for an unknown or empty id, unlike Data, which leaves Level at 0, and
  // unlike Stage, which gives 0.
  EXPECT_EQ(t.Level("Nope"), 1);
  EXPECT_EQ(t.Stage("Nope"), 0);
  // Money that cannot be parsed counts as 0 and is no load error, since the column itself is a
  // valid text.
  EXPECT_EQ(t.Profit("B3"), BigFloat(0));
  EXPECT_EQ(t.Profit("B1"), BigFloat::Parse("12.5"));
  EXPECT_EQ(t.LevelToID(1, 2), "B2");
  EXPECT_EQ(t.LevelToID(1, 9), std::nullopt);
  // X1 is the only row of stage 2 and has Level 2, so the answer cannot depend on being second in
  // the file.
  EXPECT_EQ(t.Stage2ndBird(2), "X1");
  EXPECT_EQ(t.GetStageBirdList(1), (std::vector<std::string>{"B3", "B1", "B2"}));
}

// Unlock holds one of two keywords or something else, such as the id of another row. C names A, so
// it is neither of the two kinds, and a row that does not exist is not unlocked by default.
TEST(ShopTableTest, UnlockKinds) {
  ShopTable t(R"({"A": {"Cost": "100", "Unlock": "None"}, "B": {"Unlock": "Lock"}, "C": {"Unlock": "A"}})",
              "ShopTable");
  EXPECT_TRUE(t.IsUnlockNone("A"));
  EXPECT_TRUE(t.IsUnlockLock("B"));
  EXPECT_FALSE(t.IsUnlockNone("C"));
  EXPECT_FALSE(t.IsUnlockLock("C"));
  EXPECT_FALSE(t.IsUnlockNone("Nope"));
  EXPECT_EQ(t.Cost("A"), BigFloat(100));
  EXPECT_EQ(t.Cost("Nope"), BigFloat(0));
}

// The authored tables: every row parses, and the chain holds together.
TEST(AuthoredTablesTest, TheChainOfFortyBirdsIsWhole) {
  const auto dir = testing_support::BuiltCatalog() / "Table";
  const auto read = [&](const char* name) { return *engine::ReadWholeFile(dir / (std::string(name) + ".json")); };
  BirdTable birds(read("BirdTable"), "BirdTable");
  ShopTable shop(read("ShopTable"), "ShopTable");
  CloneTable clone(read("CloneTable"), "CloneTable");
  ExpTable exp(read("ExpTable"), "ExpTable");
  LevelColorTable colors(read("LevelColorTable"), "LevelColorTable");
  ValueTable values(read("ValueTable"), "ValueTable");
  // The errors are checked before any row, so a table that failed to parse shows its own message
  // ahead of the failures that follow from it.
  for (const auto* ok : {&birds.Error(), &shop.Error(), &clone.Error(), &exp.Error(), &colors.Error(), &values.Error()})
    EXPECT_TRUE(ok->empty()) << *ok;
  ASSERT_EQ(birds.Count(), 40);
  // Colours are compared by red, green and blue only. Two that differ just in alpha count as one,
  // and the size check after the loop then fails because fewer than 40 are left.
  std::set<engine::Color, bool (*)(const engine::Color&, const engine::Color&)> seen(
      [](const engine::Color& a, const engine::Color& b) { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); });
  for (int level = 1; level <= 40; ++level) {
    const auto id = birds.LevelToID(1, level);
    // This has to stop the test, because the id is dereferenced in the lines below.
    ASSERT_TRUE(id) << level;
    EXPECT_EQ(*id, "Bird1_" + std::to_string(level));
    EXPECT_EQ(birds.Next(*id), level == 40 ? "None" : "Bird1_" + std::to_string(level + 1));
    EXPECT_GT(birds.Profit(*id), BigFloat(0));
    EXPECT_TRUE(shop.Contains(*id));
    EXPECT_GE(birds.Sound(*id), 1);
    EXPECT_LE(birds.Sound(*id), 7);
    EXPECT_FALSE(birds.Asset(*id).empty());
    const std::string key = std::to_string(level);
    EXPECT_GE(clone.Min(key), 1);
    EXPECT_LE(clone.Min(key), clone.Max(key));
    // The upper bound stays below the level itself, except that the first levels need room for 1.
    // Levels 1 and 2 both allow only 1, level 3 allows up to 2, and level 40 up to 39.
    EXPECT_LT(clone.Max(key), std::max(2, level));
    seen.insert(colors.PlaceColor(key));
    if (level > 1) {
      // A merge never pays less than the two birds it took, and a new bird never makes
      // the boxes poorer.
      EXPECT_GE(birds.Profit(*id), birds.Profit(*birds.LevelToID(1, level - 1)) * BigFloat(2)) << level;
      EXPECT_GT(shop.Cost(*id), shop.Cost(*birds.LevelToID(1, level - 1)));
      EXPECT_GE(clone.Max(key), clone.Max(std::to_string(level - 1))) << level;
    }
  }
  EXPECT_EQ(seen.size(), 40u);
  // Experience levels run on to 120, past the 40 levels of the birds, and each must ask for more
  // than nothing.
  for (int level = 1; level <= 120; ++level) EXPECT_GT(exp.Exp(std::to_string(level)), 0) << level;
  EXPECT_EQ(values.OfflineMin_Min(), 3);
  EXPECT_EQ(values.OfflineMax_Min(), 240);
  EXPECT_EQ(values.OfflineCloneBox_Min(), 31);
  // A new game's money pays for the tutorial's two sparrows (the second 7 % dearer).
  const BigFloat sparrow = shop.Cost("Bird1_1");
  // The dearer price is rounded before it is added, and the money is the amount a
  // default-constructed SceneData starts with.
  EXPECT_LE(sparrow + (sparrow * BigFloat::Parse("1.07")).Round(), BigFloat::Parse(SceneData().Money));
}

// The expected values follow the WCAG contrast formula, (lighter + 0.05) / (darker + 0.05) on
// relative luminance. White on black gives 1.05 / 0.05 = 21, and red, with luminance 0.2126, gives
// 1.05 / 0.2626, about 4. Each pair is also tried swapped, as the order of the colours must not
// matter.
TEST(ColorContrastTest, RatiosOfKnownPairs) {
  struct Case {
    engine::Color a, b;
    float ratio;
  };
  const Case cases[] = {
      {engine::Color::White(), {0, 0, 0, 1}, 21.0f},
      {engine::Color::Rgba8(119, 119, 119), engine::Color::White(), 4.48f},  // #777 on white: just too light
      {engine::Color::Rgba8(255, 0, 0), engine::Color::White(), 4.0f},
      {engine::Color::Rgba8(90, 150, 230), engine::Color::Rgba8(90, 150, 230), 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(engine::ContrastRatio(c.a, c.b), c.ratio, 0.01f);
    EXPECT_NEAR(engine::ContrastRatio(c.b, c.a), c.ratio, 0.01f);
  }
}

// The level badges: the number has to read on every level's colour.
TEST(AuthoredTablesTest, EveryLevelNumberReadsOnItsColour) {
  LevelColorTable colors(*engine::ReadWholeFile(testing_support::BuiltCatalog() / "Table" / "LevelColorTable.json"),
                         "LevelColorTable");
  ASSERT_TRUE(colors.Error().empty()) << colors.Error();
  ASSERT_EQ(colors.Count(), 40);
  for (int level = 1; level <= 40; ++level) {
    const std::string key = std::to_string(level);
    EXPECT_GE(engine::ContrastRatio(colors.PlaceColor(key), colors.DigitColor(key)),
              LevelColorTable::MIN_DIGIT_CONTRAST)
        << "level " << level;
  }
}

// SettingsSystem is given a bare pointer to the store, which the fixture owns. TearDown takes the
// pointer back while the store is still alive; without that, later tests would read settings
// through a dangling pointer.
class LocalizationTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    store = std::make_unique<engine::SettingsStore>();
    SettingsSystem::UseStore(store.get());
  }
  void TearDown() override {
    SettingsSystem::UseStore(nullptr);
    EngineFixture::TearDown();
  }
  std::unique_ptr<engine::SettingsStore> store;
};

// Each table is built after its language is set, so the test holds whether the text is picked
// while loading or on lookup. The [r] mark becomes a line break only in LocalizationText; TextEN
// returns the authored text as it stands.
TEST_F(LocalizationTest, TextsFollowTheLanguageAndLineBreaksAreMarked) {
  constexpr const char* kTexts =
      R"({"Hello": {"EN": "Hello[r]there", "ZH_TW": "你好", "ZH_CH": "你好呀", "JP": "こんにちは"}})";
  SettingsSystem::SetNowLanguage(eLanguage::EN);
  LocalizationTable en(kTexts, "LocalizationTable");
  EXPECT_EQ(en.LocalizationText("Hello"), "Hello\nthere");
  EXPECT_EQ(en.TextEN("Hello"), "Hello[r]there");
  EXPECT_EQ(en.LocalizationText("Nope"), "");
  EXPECT_EQ(LocalizationTable::DefaultFont(), "VAG-Rundschrift-D_47301");
  SettingsSystem::SetNowLanguage(eLanguage::JP);
  LocalizationTable jp(kTexts, "LocalizationTable");
  EXPECT_EQ(jp.LocalizationText("Hello"), "こんにちは");
  EXPECT_EQ(LocalizationTable::DefaultFont(), "GenJyuuGothic-P-Bold");
  SettingsSystem::SetNowLanguage(eLanguage::ZH_CH);
  LocalizationTable cn(kTexts, "LocalizationTable");
  EXPECT_EQ(cn.LocalizationText("Hello"), "你好呀");
  EXPECT_EQ(LocalizationTable::DefaultFontFace(), 2);
}

TEST_F(LocalizationTest, EveryAuthoredTextHasAllFourLanguages) {
  LocalizationTable t(*engine::ReadWholeFile(testing_support::BuiltCatalog() / "Table" / "LocalizationTable.json"),
                      "LocalizationTable");
  ASSERT_TRUE(t.Ok()) << t.Error();
  for (const std::string& id : t.GetListID()) {
    EXPECT_FALSE(t.TextEN(id).empty()) << id;
    EXPECT_FALSE(t.TextZH_TW(id).empty()) << id;
    EXPECT_FALSE(t.TextZH_CH(id).empty()) << id;
    EXPECT_FALSE(t.TextJA(id).empty()) << id;
  }
  // The loop only sees rows that exist, so a missing text would pass unnoticed; these ids are
  // therefore asked for by name.
  for (const char* id : {"Second", "Offline_MaxAway", "AppName", "Push_Leave1", "Push_Leave6", "BirdName_1_40"})
    EXPECT_TRUE(t.Contains(id)) << id;
  EXPECT_EQ(t.TextEN("AppName"), "Featherloop");
}

TEST_F(LocalizationTest, SettingsFlagsAndLanguageChoice) {
  EXPECT_FALSE(SettingsSystem::IsMuteBGM());
  EXPECT_FALSE(SettingsSystem::IsLoadBackupData());
  // With nothing stored yet, flags read as false and the language as ZH_TW.
  EXPECT_EQ(SettingsSystem::NowLanguage(), eLanguage::ZH_TW);
  store->SetInt("IsMuteSound", 2);  // another writer's 2 still means on
  EXPECT_TRUE(SettingsSystem::IsMuteSound());
  SettingsSystem::SetIsRate(true);
  EXPECT_EQ(store->GetInt("IsRate"), 1);
  // Chinese without a region counts as traditional, both separators are understood, and a language
  // the game has no texts for, such as French, falls back to English.
  const std::pair<const char*, eLanguage> locales[] = {
      {"zh_TW", eLanguage::ZH_TW}, {"zh_HK", eLanguage::ZH_TW}, {"zh", eLanguage::ZH_TW},
      {"zh_CN", eLanguage::ZH_CH}, {"zh_SG", eLanguage::ZH_CH}, {"zh-Hans", eLanguage::ZH_CH},
      {"ja_JP", eLanguage::JP},    {"en_US", eLanguage::EN},    {"fr_FR", eLanguage::EN}};
  for (const auto& [locale, language] : locales) EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
  SettingsSystem::SetNowLanguage(eLanguage::ZH_TW);
  store->SetString("NowLanguage", "Klingon");
  // A stored name that matches no language reads as ZH_TW, just as an empty store does.
  EXPECT_EQ(SettingsSystem::NowLanguage(), eLanguage::ZH_TW);
}

}  // namespace
