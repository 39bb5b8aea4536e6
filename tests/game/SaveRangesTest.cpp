// Hand-edited and crafted save texts: values out of their range are brought into it, the
// save still loads; texts no game could have written are refused before they cost
// anything.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveReader.h"

namespace {

using namespace game;

std::string Scene(const std::string& members) { return R"({"SceneDatas":{"1":{)" + members + "}}}"; }

// Each value was accepted as it stood: negative money stayed negative, a fraction stayed
// a fraction that the game never shows, level 0 broke the level table's look-ups.
struct RangeCase {
  const char* name;
  std::string text;
  std::string (*read)(const PlayerData&);
  std::string expected;
  const char* field;  // named by the one error
};

std::string MoneyOf(const PlayerData& d) { return d.SceneDatas.at(1).Money; }
std::string MoneyPerOf(const PlayerData& d) { return d.SceneDatas.at(1).MoneyPer; }
std::string LevelOf(const PlayerData& d) { return std::to_string(d.SceneDatas.at(1).Level); }
std::string ExpOf(const PlayerData& d) { return std::to_string(d.SceneDatas.at(1).Exp); }
std::string TimesOf(const PlayerData& d) {
  return std::to_string(d.SceneDatas.at(1).BirdBuyStates.at(0).second.MoneyTimes);
}

TEST(SaveRangesTest, AValueOutOfItsRangeIsBroughtIntoItWithOneErrorNamingTheField) {
  const RangeCase cases[] = {
      {"negative money", Scene(R"("Money":"-500")"), MoneyOf, "0", "PlayerData.SceneDatas.1.Money"},
      {"money with a fraction", Scene(R"("Money":"100.75")"), MoneyOf, "101", "PlayerData.SceneDatas.1.Money"},
      {"money with commas", Scene(R"("Money":"1,,2,,,3")"), MoneyOf, "123", "PlayerData.SceneDatas.1.Money"},
      {"money with a sign and zeros", Scene(R"("Money":"+0042")"), MoneyOf, "42", "PlayerData.SceneDatas.1.Money"},
      {"negative income", Scene(R"("MoneyPer":"-3")"), MoneyPerOf, "0", "PlayerData.SceneDatas.1.MoneyPer"},
      {"level 0", Scene(R"("Level":0)"), LevelOf, "1", "PlayerData.SceneDatas.1.Level"},
      {"level -5", Scene(R"("Level":-5)"), LevelOf, "1", "PlayerData.SceneDatas.1.Level"},
      {"negative experience", Scene(R"("Exp":-1000000)"), ExpOf, "0", "PlayerData.SceneDatas.1.Exp"},
      {"experience past an int", Scene(R"("Exp":99999999999)"), ExpOf, "2147483647", "PlayerData.SceneDatas.1.Exp"},
      {"a negative buy count", Scene(R"("BirdBuyStates":{"Bird1_1":{"MoneyTimes":-3}})"), TimesOf, "0",
       "PlayerData.SceneDatas.1.BirdBuyStates.Bird1_1.MoneyTimes"},
      // Kept, it priced the bird at "inf" in single precision: the shop showed no number.
      {"a buy count past any the price can grow by", Scene(R"("BirdBuyStates":{"Bird1_1":{"MoneyTimes":100000}})"),
       TimesOf, "0", "PlayerData.SceneDatas.1.BirdBuyStates.Bird1_1.MoneyTimes"},
      {"a buy count past an int", Scene(R"("BirdBuyStates":{"Bird1_1":{"MoneyTimes":99999999999}})"), TimesOf, "0",
       "PlayerData.SceneDatas.1.BirdBuyStates.Bird1_1.MoneyTimes"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData d;
    std::string error;
    engine::LogCapture log;
    ASSERT_TRUE(ParseSaveText(c.text, 0, d, error)) << error;
    EXPECT_EQ(c.read(d), c.expected);
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
  }
  // Values in their range read as they are, with nothing to say.
  PlayerData d;
  std::string error;
  engine::LogCapture log;
  ASSERT_TRUE(ParseSaveText(Scene(R"("Money":"0","MoneyPer":"12","Level":1,"Exp":0,)"
                                  R"("BirdBuyStates":{"Bird1_1":{"MoneyTimes":500}})"),
                            0, d, error))
      << error;
  EXPECT_EQ(MoneyOf(d), "0");
  EXPECT_EQ(TimesOf(d), "500");
  EXPECT_TRUE(log.Errors().empty());
}

std::string Digits(size_t count, char first = '1', char rest = '0') { return first + std::string(count - 1, rest); }

// A money text of ten million digits made five seconds of play take six and a half: the
// number is refused by its length, before it is built.
TEST(SaveRangesTest, MoneyBeyondAnyReachableAmountMakesTheTextUnreadable) {
  const size_t most = SaveReader::kMaxMoneyDigits;
  struct Case {
    const char* name;
    std::string money;
    bool readable;
  };
  const Case cases[] = {
      {"the largest amount kept", Digits(most, '9', '9'), true},
      {"the same with a fraction", Digits(most, '9', '9') + ".25", true},
      {"10^10000", Digits(most + 1), false},
      {"ten million digits", Digits(10'000'000), false},
      {"a million digits after the point", "0." + std::string(1'000'000, '1'), false},
      {"thirty thousand commas", "1" + std::string(30000, ','), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData d;
    std::string error;
    EXPECT_EQ(ParseSaveText(Scene(R"("Money":")" + c.money + "\""), 0, d, error), c.readable) << error;
    if (!c.readable) {
      EXPECT_NE(error.find("PlayerData.SceneDatas.1.Money"), std::string::npos) << error;
    }
  }
}

// A value nested fifty thousand deep (40 KB) overflowed the stack inside the JSON parse at
// every start, and the good backup was never read. The depth is the tree's own.
TEST(SaveRangesTest, ATextNestedDeeperThanTheSaveCanBeIsRefusedBeforeItIsParsed) {
  EXPECT_EQ(SaveNestingDepth(), 7);  // PlayerData.SceneDatas.1.PlaceState.0.BirdFlySaveState.Pos
  const std::string deepest = R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BirdFlySaveState":{"Pos":{"x":1.0}}}}}}})";
  const auto nested = [](int depth) {
    return R"({"Extra":)" + std::string(size_t(depth - 1), '[') + std::string(size_t(depth - 1), ']') + "}";
  };
  struct Case {
    const char* name;
    std::string text;
    bool readable;
  };
  const Case cases[] = {
      {"the deepest member of the tree", deepest, true},
      {"an unknown member as deep as the tree", nested(7), true},
      {"brackets inside texts", R"({"AppVersion":"[[[[[[[[[{{{{{{{{{\"[[[[[[["})", true},
      {"one level deeper than the tree", nested(8), false},
      {"fifty thousand levels", nested(50000), false},
      {"fifty thousand levels never closed", std::string(50000, '['), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData d;
    std::string error;
    EXPECT_EQ(ParseSaveText(c.text, 0, d, error), c.readable) << error;
    if (!c.readable) {
      EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    }
  }
}

}  // namespace
