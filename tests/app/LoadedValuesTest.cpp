// A hand-edited save as the game meets it: every value out of its range is brought into
// it with one error naming the field, and the rest of the save loads as it was.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"

namespace {

struct LoadedCase {
  const char* name;
  const char* scene;   // the members of scene 1 besides the tutorial's end
  const char* expect;  // scenario lines at the first playable frame
  const char* field;   // the one error names it
};

constexpr const char* kSixRunning =
    R"("PlaceState":{"0":{"BirdID":"Bird1_1","IsRun":true},"1":{"BirdID":"Bird1_2","IsRun":true},)"
    R"("2":{"BirdID":"Bird1_3","IsRun":true},"3":{"BirdID":"Bird1_1","IsRun":true},)"
    R"("4":{"BirdID":"Bird1_2","IsRun":true},"5":{"BirdID":"Bird1_3","IsRun":true}})";

// Level 2^31 - 1 and experience beyond the level's need were kept as they stood; six
// runners ran on a track of three run places.
TEST(LoadedValuesTest, EachValueOutOfRangeIsBroughtIntoItAndTheSaveLoads) {
  const std::string six = std::string(R"("Level":3,"Money":"1000",)") + kSixRunning;
  const LoadedCase cases[] = {
      {"a level past the experience table", R"("Level":2147483647,"Exp":5,"Money":"1000")",
       "expect level == 120\nexpect exp == 5\nexpect money == 1000\n", "PlayerData.SceneDatas.1.Level"},
      {"more experience than the level needs", R"("Level":3,"Exp":5000,"Money":"1000")",
       "expect level == 3\nexpect exp == 22\n", "PlayerData.SceneDatas.1.Exp"},
      {"negative money", R"("Level":2,"Money":"-500")", "expect money == 0\nexpect level == 2\n",
       "PlayerData.SceneDatas.1.Money"},
      {"six runners on three run places", six.c_str(),
       "expect canRunPlaceCount == 3\nexpect runners.length == 3\nexpect nowRunPlaceCount == 3\n"
       "expect places.2.running == true\nexpect places.3.running == false\nexpect places.3.bird == \"Bird1_1\"\n"
       "expect places.5.running == false\nexpect places.5.state == \"Idle\"\n"
       "expect save.SceneDatas.1.PlaceState.4.IsRun == false\n",
       "PlayerData.SceneDatas.1.PlaceState.IsRun"},
  };
  for (const LoadedCase& c : cases) {
    SCOPED_TRACE(c.name);
    app::Options o;
    o.headless = true;
    o.dataDir = testing_support::FreshFolder("loaded-values").string();
    o.seed = 5;
    o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
    o.save = o.dataDir + "/seed.json";
    std::ofstream(o.save) << R"({"FeatureTip":495,"SceneDatas":{"1":{"BirdHave":["Bird1_1","Bird1_2","Bird1_3"],)"
                          << R"("MaxBird":"Bird1_3",)" << c.scene << "}}}";
    EXPECT_EQ(app::Harness(o).RunText(std::string("until started == true 5\nwait 0.2\n") + c.expect +
                                      "expect errors.length == 1\nexpect errors.0 contains \"" + c.field + "\"\n"),
              0);
  }
}

}  // namespace
