// The harness takes any script, any number and any logged byte without aborting: a bad
// line is a script error naming it (exit status 2), and a long run keeps a bounded log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "engine/storage/Files.h"

namespace {

app::Options TestSceneOptions(const std::string& name) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder(name).string();
  o.seed = 3;
  o.testScene = true;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  return o;
}

// The game itself, from a save with birds on places 0 to 4 and a box on place 5.
app::Options GameOptions(const std::string& name) {
  app::Options o = TestSceneOptions(name);
  o.testScene = false;
  o.save = FEATHERLOOP_TEST_DATA "/scenarios/saves/merge_chain.json";
  return o;
}

struct ScriptErrorCase {
  const char* script;
  const char* message;  // what the report on stderr holds
  bool game = false;    // the test scene has no places
};

// Each of these aborted the harness (an uncaught conversion), ran against another number
// than the one written (tap_place 1e9 tapped place 1), failed at once (until with a limit
// too large for a frame count) or wrapped the clock to the year -27201.
TEST(HarnessInputTest, ANumberOutOfItsRangeIsAScriptErrorNamingItsLine) {
  const ScriptErrorCase cases[] = {
      {"tap 1e39 0", "line 1: 'tap' expects a coordinate from -1000000 to 1000000 as argument 1, got '1e39'"},
      {"frames 1\ndown 0 -3e38", "line 2: 'down' expects a coordinate from -1000000 to 1000000 as argument 2"},
      {"drag 0 0 1 1e300", "line 1: 'drag' expects a coordinate from -1000000 to 1000000 as argument 4"},
      {"drag 0 0 1 1 1e300", "line 1: 'drag' expects a number of seconds of at most 10000000 as argument 5"},
      {"until frame < 0 1e300", "line 1: 'until' expects a number of seconds of at most 10000000 as argument 4"},
      {"wait 1e300", "line 1: 'wait' expects a number of seconds of at most 10000000"},
      {"frames 1e10", "line 1: 'frames' expects a whole number of at most 1000000000"},
      {"wheel 0 0 -1e6", "line 1: 'wheel' expects a number of notches from -1000 to 1000 as argument 3"},
      {"wheel 1e39 0 1", "line 1: 'wheel' expects a coordinate from -1000000 to 1000000 as argument 1"},
      {"frames 1\nclock 1e12",
       "line 2: clock 1e12 would take the wall clock (now 2026-12-23T08:00:00.0166666+09:00) "
       "outside the years 0001 to 9999"},
      {"clock -1e300", "line 1: clock -1e300 would take the wall clock"},
      {"clock 2.6e11", "line 1: clock 2.6e11 would take the wall clock"},
      {"until started == true\ntap_place 1e9", "line 2: tap_place: no such place or target", true},
      {"until started == true\ndrag_place 0 1e9", "line 2: drag_place: no such place or target", true},
  };
  for (const ScriptErrorCase& c : cases) {
    app::Harness h(c.game ? GameOptions("range-game") : TestSceneOptions("range"));
    testing::internal::CaptureStderr();
    const int status = h.RunText(std::string(c.script) + "\n");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2) << c.script;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " -> " << err;
  }
}

// The clock may still go anywhere in the years it can be written in, and numbers in every
// spelling the parser accepts mean what they say.
TEST(HarnessInputTest, NumbersInRangeRunAsWritten) {
  app::Harness h(TestSceneOptions("in-range"));
  EXPECT_EQ(h.RunText("frames 6e1\nexpect frame == 60\n"
                      "clock 2.5e11\nexpect now contains \"9949-\"\n"
                      "clock -2.5e11\nexpect now == \"2026-12-23T08:00:01+09:00\"\n"
                      "tap 1e6 -1e6\nexpect frame == 61\n"),
            0);
  app::Harness game(GameOptions("in-range-game"));
  EXPECT_EQ(game.RunText("until started == true\nexpect places.1.bird == Bird1_1\n"
                         "drag_place 1e0 3\nexpect places.1.bird == null\nuntil places.3.bird == Bird1_2 5\n"),
            0);
}

TEST(HarnessInputTest, AScriptThatCannotBeReadIsACommandLineError) {
  const auto folder = testing_support::FreshFolder("script-folder");
  for (const auto& script : {folder, folder / "missing.txt"}) {
    app::Options o = TestSceneOptions("script-folder-run");
    o.script = script.string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::Harness(o).Run(), 2) << script;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot read the scenario '" + script.string() + "'"), std::string::npos) << err;
  }
}

// A save with a damaged byte is reported in a line that quotes the byte; the dump of that
// line threw and aborted the run, as did showing it in a failed expect.
TEST(HarnessInputTest, ErrorLinesWithBytesThatAreNotUtf8AreDumpedAndShown) {
  app::Options o = TestSceneOptions("bad-bytes");
  app::Harness h(o);
  engine::Log::Error("read 'a\xff\xfe' from a damaged file");
  testing::internal::CaptureStderr();
  EXPECT_EQ(h.RunText("frames 1\ndump state.json\nexpect errors.0 == nothing\n"), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("actual \"read 'a\xEF\xBF\xBD\xEF\xBF\xBD' from a damaged file\""), std::string::npos) << err;
  const auto dump = engine::ReadWholeFile(std::filesystem::path(o.dataDir) / "state.json");
  ASSERT_TRUE(dump);
  EXPECT_EQ(nlohmann::json::parse(*dump)["errors"][0], "read 'a\xEF\xBF\xBD\xEF\xBF\xBD' from a damaged file");
}

// A day of play kept every line it logged: the dump lists the last lines and counts all.
TEST(HarnessInputTest, TheDumpKeepsTheLastErrorLinesAndCountsThemAll) {
  app::Harness h(TestSceneOptions("bounded-errors"));
  for (int i = 0; i < 250; ++i) engine::Log::Error("error " + std::to_string(i));
  engine::Log::Info("information is not kept");
  EXPECT_EQ(h.RunText("frames 1\n"
                      "expect errors.length == 100\n"
                      "expect errorCount == 250\n"
                      "expect errors.0 == \"error 150\"\n"
                      "expect errors.99 == \"error 249\"\n"),
            0);
}

}  // namespace
