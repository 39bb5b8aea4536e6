// The decorations and the album's milestones, played through the harness from small saves:
// which milestone opens with which bird, what a claim leaves in the save and the scene, what
// a decoration adds to a lap, the shed standing in for the start flag, and saves or
// catalogs with something the game does not know.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "engine/anim/Animator.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupNewItem.h"

namespace {

constexpr int kPastTheTutorial = 495;

struct DecorationCase {
  const char* name;
  int featureDeco;
  const char* birdHave;  // JSON list of the stage's birds owned
  int level;
  const char* places;           // the save's place records
  const char* lines;            // scenario lines after the start
  const char* sceneExtra = "";  // more members of the stage's record
};

void PrintTo(const DecorationCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kTwoBirds = R"({"0":{"BirdID":"Bird1_1"},"1":{"BirdID":"Bird1_1"}})";
// A Bird1_1 saved running up the right straight, below the goal (which lies at y = 0).
constexpr const char* kRunnerBelowTheGoal =
    R"({"0":{"BirdID":"Bird1_1","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":-2.5},"State":1}},)"
    R"("1":{"BirdID":"Bird1_1"}})";
// Level 2 has two run places: both taken is the full-track bonus.
constexpr const char* kFullTrackOfTwo =
    R"({"0":{"BirdID":"Bird1_1","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":-2.5},"State":1}},)"
    R"("1":{"BirdID":"Bird1_1","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":-1},"State":1}}})";
constexpr const char* kUpToEight = R"(["Bird1_1","Bird1_2","Bird1_3","Bird1_5","Bird1_6","Bird1_7","Bird1_8"])";
constexpr const char* kUpToFour = R"(["Bird1_1","Bird1_2","Bird1_3","Bird1_4"])";
constexpr const char* kFirstTwo = R"(["Bird1_1","Bird1_2"])";

app::Options OptionsFor(const DecorationCase& c) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder(std::string("deco-") + c.name).string();
  o.seed = 5;
  o.lang = "en_US";
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  o.save = o.dataDir + "/seed.json";
  std::ofstream(o.save) << R"({"FeatureTip":)" << kPastTheTutorial << R"(,"FeatureDeco":)" << c.featureDeco
                        << R"(,"SceneDatas":{"1":{)" << c.sceneExtra << R"("Money":"1000","Level":)" << c.level
                        << R"(,"BirdHave":)" << c.birdHave << R"(,"MaxBird":"Bird1_2","PlaceState":)" << c.places
                        << "}}}";
  return o;
}

class DecorationsTest : public ::testing::TestWithParam<DecorationCase> {};

TEST_P(DecorationsTest, TheFieldAndTheAlbumShowWhatThePlayerOwns) {
  const DecorationCase& c = GetParam();
  EXPECT_EQ(app::Harness(OptionsFor(c))
                .RunText(std::string("until started == true 5\n") + c.lines + "\nexpect errors.length == 0\n"),
            0)
      << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Decorations, DecorationsTest,
    ::testing::Values(
        // A milestone opens with its own bird, not with the ones before it.
        DecorationCase{"TheEighthBirdWithoutTheFourth", 0, kUpToEight, 3, kTwoBirds,
                       "expect album.milestones.0.state == \"locked\"\n"
                       "expect album.milestones.1.state == \"gift\"\n"
                       "expect album.milestones.2.state == \"locked\"\n"
                       "expect album.milestones.6.name == \"Fence\""},
        DecorationCase{"TheFourthBirdWithItsDecoration", 1, kUpToFour, 3, kTwoBirds,
                       "expect album.milestones.0.state == \"owned\"\n"
                       "expect album.milestones.1.state == \"locked\"\n"
                       "expect decorations.0 == \"TrackLand\"\nexpect decorations.length == 1"},
        // Owned, but its bird is not (a save from another stage's play): the circle shows.
        DecorationCase{"ADecorationWithoutItsBird", 2, kFirstTwo, 3, kTwoBirds,
                       "expect album.milestones.1.state == \"locked\"\nexpect decorations.0 == \"BirdHome\""},
        // A gift claimed twice: the second tap finds the decoration's picture, which shows it
        // again and claims nothing.
        DecorationCase{"AGiftIsClaimedOnce", 0, kUpToEight, 3, kTwoBirds,
                       "press ButtonAlbum\nframes 20\npress PopupAlbum/BirdHome\nframes 5\n"
                       "expect save.FeatureDeco == 2\nwait 1\npress PopupNewItem/ButtonX\nframes 5\n"
                       "expect popups.open.length == 0\npress ButtonAlbum\nframes 20\n"
                       "expect album.milestones.1.state == \"owned\"\npress PopupAlbum/BirdHome\nframes 5\n"
                       "expect save.FeatureDeco == 2\nexpect decorations.length == 1\n"
                       "expect popups.open contains \"NewItem\"\npress PopupNewItem/ButtonX\nframes 5\n"
                       "expect popups.open.length == 1\nexpect popups.open.0 == \"Album\""},
        // One decoration: a lap of Bird1_1 (1) pays 1 x 8 x 1.1 = 8.8, rounded to 9.
        DecorationCase{"OneDecorationAddsATenthToALap", 8, kFirstTwo, 3, kRunnerBelowTheGoal,
                       "until runners.0.laps >= 1 3\nwait 0.2\nexpect money == 1009"},
        // The income shown follows a claim at once: one Bird1_1 running makes 1 / 10 s, raised
        // to 1, x 8 = 8 a second; with the bird house 8.8, shown as 9.
        DecorationCase{"AClaimRaisesTheIncomeAtOnce", 0, kUpToEight, 3, kRunnerBelowTheGoal,
                       "expect moneyPer == 8\npress ButtonAlbum\nframes 20\npress PopupAlbum/BirdHome\nframes 5\n"
                       "expect save.FeatureDeco == 2\nexpect moneyPer == 9"},
        // Bits no decoration has are kept, and add nothing.
        DecorationCase{"UnknownBitsAddNothingToALap", 1 | 128 | 1024, kFirstTwo, 3, kRunnerBelowTheGoal,
                       "until runners.0.laps >= 1 3\nwait 0.2\nexpect money == 1009\n"
                       "expect decorations.length == 1\nexpect background.placed.length == 1"},
        DecorationCase{"UnknownBitsAreWrittenBack", 1 | 128, kUpToEight, 3, kTwoBirds,
                       "press ButtonAlbum\nframes 20\npress PopupAlbum/BirdHome\nframes 5\n"
                       "expect save.FeatureDeco == 131\nrestart\nuntil started == true 5\n"
                       "expect save.FeatureDeco == 131\nexpect decorations.length == 2\n"
                       "expect album.milestones.1.state == \"owned\""},
        // The shed takes the start flag's place and turns gold with the full-track bonus.
        DecorationCase{"TheShedShowsTheBonus", 8, kFirstTwo, 2, kFullTrackOfTwo,
                       "frames 5\nexpect background.shedPicture == \"Shed_bonus\"\n"
                       "expect background.startFlag == false\ntap_place 1\nwait 0.5\n"
                       "expect nowRunPlaceCount == 1\nexpect background.shedPicture == \"Shed\""},
        DecorationCase{"WithoutTheShedTheFlagShowsTheBonus", 0, kFirstTwo, 2, kFullTrackOfTwo,
                       "frames 5\nexpect background.startFlag == true\n"
                       "expect background.startPicture == \"Flag_g\"\nexpect background.shedPicture == \"\"\n"
                       "tap_place 1\nwait 0.5\nexpect background.startPicture == \"Flag\""},
        // Everything at once on Bird1_1 (1): 1 x 1.1 x 1.7 x 8 x 5 = 74.8, rounded to 75, for each
        // of the two runners; the rate 2 x 1 / 10 s, raised to 1, x 1.1 x 5 x 8 x 1.7 = 74.8.
        DecorationCase{"AllSevenTheFullTrackAndTheFiveFoldBoost", 127, kFirstTwo, 2, kFullTrackOfTwo,
                       "expect boosts.profit5X.running == true\nexpect moneyPer == 75\n"
                       "until runners.0.laps >= 1 3\nwait 0.2\nexpect money == 1150",
                       R"("Profit5XEndTime":"2026-12-23T09:30:00+09:00",)"},
        // The bird house brings its own finish line; the running track its markers.
        DecorationCase{"AllSevenInTheField", 127, kFirstTwo, 3, kTwoBirds,
                       "expect background.placed.length == 7\nexpect background.finishLine == false\n"
                       "expect background.startFlag == false\nexpect decorations.length == 7"}),
    [](const ::testing::TestParamInfo<DecorationCase>& info) { return std::string(info.param.name); });

// The picture of a claimed decoration shows it at once, without the reveal of a new one.
TEST(DecorationsRevealTest, AnOwnedDecorationIsShownWithoutTheReveal) {
  const DecorationCase c{"ShownAgain", 2, kUpToEight, 3, kTwoBirds, ""};
  app::Harness harness(OptionsFor(c));
  ASSERT_EQ(harness.RunText("until started == true 5\npress ButtonAlbum\nframes 20\npress PopupAlbum/BirdHome\n"
                            "frames 2\n"),
            0);
  auto* popup = static_cast<game::PopupNewItem*>(game::UIStation::Instance()->collection.at(game::eUI::NewItem));
  EXPECT_FALSE(popup->IsNew);
  EXPECT_EQ(popup->Furniture, game::BirdHome);
  EXPECT_EQ(popup->itemAnimation->CurrentState(), "NewItem_Furniture_idle");
}

// A catalog without one decoration's template: that one is reported once, the others stand.
TEST(DecorationsRevealTest, AMissingTemplateLeavesTheOthersPlaced) {
  const auto catalog = testing_support::FreshFolder("deco-catalog") / "catalog";
  // The built catalog's tree of folders, its files linked.
  const auto built = std::filesystem::canonical(testing_support::BuiltCatalog());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(built)) {
    const auto to = catalog / entry.path().lexically_relative(built);
    if (entry.is_directory())
      std::filesystem::create_directories(to);
    else
      std::filesystem::create_symlink(std::filesystem::canonical(entry.path()), to);
  }
  std::filesystem::remove(catalog / "Template/Background/Waterfall.prefab");
  DecorationCase c{"MissingTemplate", game::Waterfall | game::Forest | game::Fence, kFirstTwo, 3, kTwoBirds, ""};
  app::Options o = OptionsFor(c);
  o.catalog = catalog.string();
  EXPECT_EQ(app::Harness(o).RunText("until started == true 5\nframes 10\nexpect errors.length == 1\n"
                                    "expect errors.0 contains \"Waterfall\"\n"
                                    "expect background.placed.length == 2\n"
                                    "expect background.placed.0.name == \"Forest\"\n"
                                    "expect decorations.length == 3\n"),
            0);
}

}  // namespace
