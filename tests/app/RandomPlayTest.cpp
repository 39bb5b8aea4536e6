#include <gtest/gtest.h>

#include "app/harness/RandomPlay.h"

namespace {

struct DumpCase {
  const char* dump;
  const char* broken;  // a fragment of the reason, or nullptr when every invariant holds
};

// The random player stops at the first checkpoint whose dump breaks the board's rules.
TEST(RandomPlayTest, ACheckpointFindsEveryBrokenInvariantInTheDump) {
  const char* good = R"({"money":"12","places":[{"bird":"Bird1_1","box":null},{"bird":null,"box":"Normal"}],
                         "runners":[{"bird":"Bird1_1"}],"nowRunPlaceCount":1,"canRunPlaceCount":3,"boardBroken":null})";
  const DumpCase cases[] = {
      {good, nullptr},
      {R"({"money":"0"})", nullptr},  // before the game scene is up
      {R"({"boardBroken":"board invariant broken: one thing per place: place 2 holds a bird and a box"})",
       "board invariant broken: one thing per place"},
      {R"({"places":[{"bird":null,"box":null},{"bird":"Bird1_1","box":"Normal"}]})", "place 1 holds a bird and a box"},
      {R"({"runners":[{},{}],"nowRunPlaceCount":1,"canRunPlaceCount":3})",
       "2 runners on the track, but the run count is 1"},
      {R"({"runners":[{},{},{},{}],"nowRunPlaceCount":4,"canRunPlaceCount":3})", "4 runners on a track for 3"},
      {R"({"money":"-500"})", "money is -500"},
      {R"({"money":"lots"})", "money is lots"},
  };
  for (const DumpCase& c : cases) {
    const auto broken = app::RandomPlay::BrokenInDump(nlohmann::json::parse(c.dump));
    if (!c.broken) {
      EXPECT_FALSE(broken) << c.dump << " -> " << *broken;
    } else {
      ASSERT_TRUE(broken) << c.dump;
      EXPECT_NE(broken->find(c.broken), std::string::npos) << *broken;
    }
  }
}

TEST(RandomPlayTest, ResidentMemoryIsRead) { EXPECT_GT(app::RandomPlay::ResidentBytes(), 1u << 20); }

}  // namespace
