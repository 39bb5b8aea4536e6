// The milestones a new highest bird brings as its popup closes, through the harness from
// saves made for them: the shop's badge from level 6, the album's badge recomputed every
// fourth level, and the rating prompt at levels 7, 9, 12, 15, 18 and 21 until the player
// has gone to rate; the rating events by the highest bird's level.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"

namespace {

std::string Bird(int level) { return "Bird1_" + std::to_string(level); }

struct Step {
  int from, to;                // the places merged
  const char* answer;          // pressed on the rating prompt; nullptr: no prompt may come
  bool albumBefore;            // the album's badge while the new-bird popup shows
  bool shopBadge, albumBadge;  // and both badges once it has closed
};

struct MilestoneCase {
  const char* name;
  // The save: every bird up to `highest` owned, two of them on places 0 and 1; two of
  // level `second` on places 2 and 3 (a second new kind, when a step merges them).
  int highest;
  int second;
  std::vector<Step> steps;
  std::vector<std::pair<std::string, bool>> events;  // the rating events sent, in order
  bool rated;                                        // IsRate stored at the end
};

void PrintTo(const MilestoneCase& c, std::ostream* os) { *os << c.name; }

app::Options SaveFor(const MilestoneCase& c) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder(std::string("milestones-") + c.name).string();
  o.seed = 3;
  o.lang = "en_US";
  o.now = engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
  o.save = o.dataDir + "/seed.json";
  nlohmann::json have = nlohmann::json::array();
  for (int level = 1; level <= c.highest; ++level) have.push_back(Bird(level));
  const nlohmann::json pair = {{"BirdID", Bird(c.highest)}}, next = {{"BirdID", Bird(c.second)}};
  // Every tip had (the tutorial is over); the first decoration is in the scene. The
  // player's level is high enough that no merge here levels up: its popup would queue
  // behind the ones under test.
  const nlohmann::json save = {{"FeatureTip", 130543},
                               {"FeatureDeco", 1},
                               {"SceneDatas",
                                {{"1",
                                  {{"Money", "1000"},
                                   {"Level", 10},
                                   {"BirdHave", have},
                                   {"MaxBird", Bird(c.highest)},
                                   {"PlaceState", {{"0", pair}, {"1", pair}, {"2", next}, {"3", next}}}}}}}};
  std::ofstream(o.save) << save.dump();
  return o;
}

std::string Script(const MilestoneCase& c) {
  const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  std::string s = "until started == true 5\n";
  for (const Step& step : c.steps) {
    s += "drag_place " + std::to_string(step.from) + " " + std::to_string(step.to) + "\n";
    s += "until popups.open contains \"NewBird\" 3\nwait 1.2\n";
    s += "expect hud.albumBadge == " + flag(step.albumBefore) + "\n";
    s += "press PopupNewBird/ButtonX\nframes 4\n";
    if (step.answer) {
      s += "expect popups.open contains \"Rate\"\npress PopupRate/" + std::string(step.answer) + "\nwait 0.5\n";
    } else {
      s += "expect popups.queue.length == 0\n";
    }
    s += "expect popups.open.length == 0\n";
    s += "expect hud.shopBadge == " + flag(step.shopBadge) + "\n";
    s += "expect hud.albumBadge == " + flag(step.albumBadge) + "\n";
  }
  return s + "expect errors.length == 0\n";
}

class NewBirdMilestones : public testing::TestWithParam<MilestoneCase> {};

TEST_P(NewBirdMilestones, FollowTheHighestBird) {
  const MilestoneCase& c = GetParam();
  app::Harness harness(SaveFor(c));
  ASSERT_EQ(harness.RunText(Script(c)), 0) << Script(c);
  const nlohmann::json dump = harness.Dump();
  std::vector<std::pair<std::string, bool>> events;
  for (const auto& e : dump["analytics"])
    if (e["name"].get<std::string>().rfind("Rate", 0) == 0)
      events.emplace_back(e["name"].get<std::string>(), e["data"]["IsRate"].get<bool>());
  EXPECT_EQ(events, c.events);
  EXPECT_EQ(dump["settings"].value("IsRate", 0), c.rated ? 1 : 0);
}

// Rate and close are the prompt's two answers; none: it must not come at all.
constexpr const char* kRate = "ButtonRateUs";
constexpr const char* kClose = "ButtonClose";

INSTANTIATE_TEST_SUITE_P(
    ByLevel, NewBirdMilestones,
    testing::Values(
        // Level 6: the shop's badge, no prompt yet. The album's level-4 decoration is in.
        MilestoneCase{"level6_shop_badge", 5, 1, {{0, 1, nullptr, false, true, false}}, {}, false},
        MilestoneCase{"level7_prompt", 6, 1, {{0, 1, kClose, false, true, false}}, {{"Rate1", false}}, false},
        // Level 8 makes the next decoration due: the album's badge lights as the popup closes.
        MilestoneCase{"level8_album_badge", 7, 1, {{0, 1, nullptr, false, true, true}}, {}, false},
        MilestoneCase{"level9_prompt", 8, 1, {{0, 1, kClose, true, true, true}}, {{"Rate2", false}}, false},
        MilestoneCase{"level12_prompt", 11, 1, {{0, 1, kClose, true, true, true}}, {{"Rate3", false}}, false},
        // Rating at 15 stores it, and no event names that level.
        MilestoneCase{"level15_rate_sends_nothing", 14, 1, {{0, 1, kRate, true, true, true}}, {}, true},
        MilestoneCase{"level21_prompt", 20, 1, {{0, 1, kClose, true, true, true}}, {}, false},
        MilestoneCase{"level24_none", 23, 1, {{0, 1, nullptr, true, true, true}}, {}, false},
        // Closed at 7, it comes back at 9; rated there, it never comes again (12).
        MilestoneCase{"close_at7_back_at9",
                      6,
                      8,
                      {{0, 1, kClose, false, true, false}, {2, 3, kRate, false, true, false}},
                      {{"Rate1", false}, {"Rate2", true}},
                      true},
        MilestoneCase{"rated_at9_none_at12",
                      8,
                      11,
                      {{0, 1, kRate, true, true, true}, {2, 3, nullptr, true, true, true}},
                      {{"Rate2", true}},
                      true}),
    [](const testing::TestParamInfo<MilestoneCase>& info) { return std::string(info.param.name); });

}  // namespace
