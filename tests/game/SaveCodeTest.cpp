// The save code is outside input: whatever a player pastes is either the save it was made
// from, to the last member, or refused with its fault and the tree left alone.
#include <gtest/gtest.h>

#include <string>

#include "game/save/PlayerData.h"
#include "game/save/SaveCode.h"
#include "game/save/SaveSummary.h"

namespace {

using namespace game;

constexpr int32_t kTokyo = 9 * 3600;

engine::DateTime At(const char* iso) { return *engine::DateTime::ParseIso8601(iso); }

// A save with something in every kind of member.
PlayerData Played() {
  PlayerData d(At("2026-12-23T09:15:30.1234567+09:00"));
  d.AppVersion = "0.1.0";
  d.FeatureTip = 495;
  d.FeatureDeco = TrackLand | Fence;
  SceneData s(At("2026-12-23T08:00:00.5+09:00"));
  s.Money = "123456789012345678901234567890";
  s.MoneyPer = "42";
  s.Level = 12;
  s.Exp = 13;
  s.BirdHave = {"Bird1_1", "Bird1_2", "Bird1_9"};
  s.MaxBird = "Bird1_9";
  for (int i = 0; i < 15; ++i) s.PlaceState[i].BirdID = "Bird1_" + std::to_string(1 + i % 9);
  s.PlaceState[3] = {std::nullopt, eBoxType::AdsFree, false, {}};
  s.PlaceState[10].IsRun = true;
  s.PlaceState[10].BirdFlySaveState = {{4.4f, -0.1f}, {0, 0, 180}, eBirdFlyState::UpperCircle};
  s.BirdBuyStates = {{"Bird1_2", {3, true}}, {"Bird1_1", {1, false}}};
  s.WaitingBoxes[0] = {eBoxType::AdsFree, "Bird1_4"};
  d.SceneDatas.emplace(1, s);
  return d;
}

PlayerData Untouched() { return PlayerData(At("2001-01-01T00:00:00+00:00")); }

TEST(SaveCodeTest, ACodeReadsBackAsTheSaveItWasMadeFrom) {
  const PlayerData played = Played();
  const std::string text = SaveText(played);
  const std::string code = SaveCode::Make(text);
  EXPECT_EQ(code.rfind("FL1-", 0), 0u);
  EXPECT_EQ(code.find_first_of(" +/=\n"), std::string::npos) << "the code travels in a chat or an address";
  EXPECT_LT(code.size(), text.size()) << "compressed";
  PlayerData out = Untouched();
  const SaveCodeRead read = SaveCode::Read(code, kTokyo, out);
  ASSERT_TRUE(read.Ok()) << read.detail;
  EXPECT_EQ(read.saveText, text);
  EXPECT_EQ(out, played);
  const SaveSummary s = SaveSummary::Of(out);
  EXPECT_EQ(s.level, 12);
  EXPECT_EQ(s.money, "123456789012345678901234567890");
  EXPECT_EQ(s.maxBird, "Bird1_9");
  EXPECT_EQ(s.savedAt, played.CloseAppTime);
  EXPECT_EQ(s.birds, 15);
}

TEST(SaveCodeTest, APastedCodeMayGainSpacesAndLineBreaks) {
  const std::string code = SaveCode::Make(SaveText(Played()));
  std::string wrapped = "  ";
  for (size_t i = 0; i < code.size(); i += 20) wrapped += code.substr(i, 20) + (i % 40 ? "\r\n" : " ");
  PlayerData out = Untouched();
  EXPECT_TRUE(SaveCode::Read(wrapped + "\n", kTokyo, out).Ok());
  EXPECT_EQ(out, Played());
}

// Every letter of a code, changed into any other letter of its alphabet, is caught: the
// checksum covers the version too, and no second text decodes to the same bytes.
TEST(SaveCodeTest, EveryOneLetterChangeIsRefusedAndLeavesTheTreeAlone) {
  const std::string code = SaveCode::Make(SaveText(Played()));
  const std::string others[] = {"A", "z", "0", "_", "-", "Q"};
  int tried = 0;
  for (size_t i = 0; i < code.size(); ++i) {
    for (const std::string& other : others) {
      if (code[i] == other[0]) continue;
      std::string changed = code;
      changed[i] = other[0];
      PlayerData out = Untouched();
      const SaveCodeRead read = SaveCode::Read(changed, kTokyo, out);
      ASSERT_FALSE(read.Ok()) << "letter " << i << " as " << other;
      // Past the header it is damage, never another version or an unreadable save.
      if (i > 4 && changed.find('-') == 3) {
        ASSERT_EQ(read.fault, eSaveCodeFault::Damaged) << i << " " << read.detail;
      }
      ASSERT_EQ(out, Untouched());
      ++tried;
    }
  }
  EXPECT_GT(tried, 1000);
}

struct RefusedCase {
  const char* name;
  std::string code;
  eSaveCodeFault fault;
};

TEST(SaveCodeTest, CodesThatCannotBeTakenInSayWhy) {
  const std::string good = SaveCode::Make(SaveText(Played()));
  std::string newerDamaged = SaveCode::Make(SaveText(Played()), 2);
  newerDamaged[20] = newerDamaged[20] == 'A' ? 'B' : 'A';
  const RefusedCase cases[] = {
      {"nothing", "", eSaveCodeFault::NoCode},
      {"only spaces", " \n\t ", eSaveCodeFault::NoCode},
      {"other text", "hello, world", eSaveCodeFault::NoCode},
      {"no version", "FL-" + good.substr(4), eSaveCodeFault::NoCode},
      {"a word for a version", "FLone-" + good.substr(4), eSaveCodeFault::NoCode},
      {"a version too long to be one", "FL12345678-" + good.substr(4), eSaveCodeFault::NoCode},
      {"a letter lost", good.substr(0, 30) + good.substr(31), eSaveCodeFault::Damaged},
      {"a letter added", good.substr(0, 30) + "Q" + good.substr(30), eSaveCodeFault::Damaged},
      {"cut short", good.substr(0, good.size() / 2), eSaveCodeFault::Damaged},
      {"only the header", "FL1-", eSaveCodeFault::Damaged},
      {"another version's header on this code", "FL2" + good.substr(3), eSaveCodeFault::Damaged},
      {"a newer version", SaveCode::Make(SaveText(Played()), 2), eSaveCodeFault::Newer},
      {"a far newer version", SaveCode::Make(SaveText(Played()), 999999), eSaveCodeFault::Newer},
      {"a newer version, damaged", newerDamaged, eSaveCodeFault::Damaged},
      {"version zero", SaveCode::Make(SaveText(Played()), 0), eSaveCodeFault::Damaged},
      {"a save that is no JSON", SaveCode::Make("{\"SceneDatas\":"), eSaveCodeFault::Unreadable},
      {"a save of the wrong shape", SaveCode::Make("{\"SceneDatas\":{\"1\":{\"Money\":\"lots\"}}}"),
       eSaveCodeFault::Unreadable},
      {"a save that is a list", SaveCode::Make("[1,2,3]"), eSaveCodeFault::Unreadable},
      {"a save that is no UTF-8", SaveCode::Make("{\"AppVersion\":\"\xff\xfe\"}"), eSaveCodeFault::Unreadable},
      // 16 MB of spaces pack into a few kilobytes: the bound stops the unpacking.
      {"a decompression bomb", SaveCode::Make(std::string(16u << 20, ' ') + "{}"), eSaveCodeFault::TooLarge},
      {"longer than any code", std::string(SaveCode::kMaxCodeLength + 1, 'A'), eSaveCodeFault::TooLarge},
  };
  for (const RefusedCase& c : cases) {
    PlayerData out = Untouched();
    const SaveCodeRead read = SaveCode::Read(c.code, kTokyo, out);
    EXPECT_EQ(read.fault, c.fault) << c.name << ": " << read.detail;
    EXPECT_FALSE(read.detail.empty()) << c.name;
    EXPECT_EQ(out, Untouched()) << c.name;
  }
}

// The code is its envelope, not the bytes of one compressor: this one was made outside the
// game (another zlib) from {"AppVersion":"0.1.0","SceneDatas":{"1":{"Money":"5000","Level":3}}},
// and reads as a code of this build does.
TEST(SaveCodeTest, ACodeMadeElsewhereInTheSameFormReads) {
  const char* code =
      "FL1-eNqrVnIsKAhLLSrOzM9TslIy0DPUM1DSUQpOTs1LdUksSSxWsqpWMgQRvvl5qZVAJaYGBiAVPqllqTlKVsa1tbUAwP8UN449Oy0";
  PlayerData out = Untouched();
  const SaveCodeRead read = SaveCode::Read(code, kTokyo, out);
  ASSERT_TRUE(read.Ok()) << read.detail;
  EXPECT_EQ(out.AppVersion, "0.1.0");
  EXPECT_EQ(out.SceneDatas.at(1).Money, "5000");
  EXPECT_EQ(out.SceneDatas.at(1).Level, 3);
}

}  // namespace
