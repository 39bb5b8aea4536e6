/*
 * Runs short scripts through the headless harness and argument lists through the command-line
 * parser, and checks exit statuses, messages and parsed options. The harness tests start from one
 * set of options with a new data folder, a fixed seed and a fixed clock, so frame counts and times
 * can be written as exact values. Scripts carry most of their own expectations, and the status
 * RunText returns sums them up; the catalog test also reads the log and the state dump. The parser
 * tests run no game: they compare the returned options or error text, and the last test covers the
 * locale and device id helpers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "game/core/Singleton.h"

namespace {

// The base for the harness tests. It selects the test scene and leaves render off, so a test that
// takes pictures or needs the real game start changes those fields on its own copy.
app::Options HeadlessOptions(const std::string& name) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder(name).string();
  o.seed = 3;
  o.testScene = true;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  return o;
}

// The status is 0 when everything held, 1 when an expectation failed and 2 when the script cannot
// be run as written. In the second script a later expect holds, yet the status stays 1. The
// screenshot gives 2 because these options do not render.
TEST(HarnessTest, ExitStatusTellsHeldFailedAndBadScripts) {
  EXPECT_EQ(app::Harness(HeadlessOptions("ok")).RunText("frames 2\nexpect frame == 2\n"), 0);
  EXPECT_EQ(app::Harness(HeadlessOptions("fail")).RunText("frames 2\nexpect frame == 3\nexpect frame == 2\n"), 1);
  EXPECT_EQ(app::Harness(HeadlessOptions("bad")).RunText("frames 2\nexpect frame\n"), 2);
  EXPECT_EQ(app::Harness(HeadlessOptions("shot")).RunText("screenshot x.png\n"), 2);
  // A resize takes a size as --screen does; a --render run keeps the size it drew at first.
  EXPECT_EQ(app::Harness(HeadlessOptions("resize")).RunText("screen 1080x2340\nexpect screen.height == 2340\n"), 0);
  EXPECT_EQ(app::Harness(HeadlessOptions("tiny")).RunText("screen 10x10\n"), 2);
  // The ads provider's ways are checked before the run, like every argument.
  for (const char* bad : {"ads\n", "ads sometimes\n", "ads delay\n", "ads delay -2\n", "ads error x\n", "ads fill 3\n"})
    EXPECT_EQ(app::Harness(HeadlessOptions("ads")).RunText(bad), 2) << bad;
  // The accepted counterpart of the forms above: delay and error take a number, nofill and abort
  // stand alone.
  EXPECT_EQ(app::Harness(HeadlessOptions("ads-ok")).RunText("ads nofill\nads delay 2\nads error 3\nads abort\n"), 0);
  app::Options rendered = HeadlessOptions("resize-render");
  rendered.render = true;
  EXPECT_EQ(app::Harness(rendered).RunText("screen 1080x2340\n"), 2);
}

TEST(HarnessTest, TheVirtualClockAdvancesWithFramesAndJumpsWithClock) {
  app::Harness h(HeadlessOptions("clock"));
  // Sixty frames of 1/60 s take the clock from 08:00:00 to 08:00:01. The clock command then adds
  // 3600 s to the wall time without running frames, so the hour changes and the frame count is
  // still 60.
  EXPECT_EQ(h.RunText("frames 60\nexpect now == \"2026-12-23T08:00:01+09:00\"\nclock 3600\n"
                      "expect now == \"2026-12-23T09:00:01+09:00\"\nexpect frame == 60\n"),
            0);
}

TEST(HarnessTest, UntilWaitsForTheConditionAndFailsWhenItNeverHolds) {
  // Time reaches 1 at frame 60, and until stops on that frame. In the next script frame < 0 can
  // never hold, so the 0.5 s limit ends the wait; that counts as a failed expectation (1), not a
  // bad script (2).
  EXPECT_EQ(app::Harness(HeadlessOptions("until")).RunText("until time >= 1\nexpect frame == 60\n"), 0);
  EXPECT_EQ(app::Harness(HeadlessOptions("never")).RunText("until frame < 0 0.5\n"), 1);
}

TEST(HarnessTest, PointerCommandsDriveTheTestSceneAndRestartStartsFromNothing) {
  app::Harness h(HeadlessOptions("pointer"));
  // The drag goes from (0, 0.5) to (-2, -3) in 0.2 s, and the feather must end where the pointer
  // was released. After restart both the click count and the frame count begin again, so one more
  // frame reads as frame 1.
  EXPECT_EQ(h.RunText("frames 2\n"
                      "press ButtonTest\n"
                      "tap 0 -10\n"  // nothing there
                      "expect testScene.clicks == 1\n"
                      "drag 0 0.5 -2 -3 0.2\n"
                      "expect testScene.feather.x == -2\n"
                      "expect testScene.feather.y == -3\n"
                      "restart\n"
                      "frames 1\n"
                      "expect testScene.clicks == 0\n"
                      "expect frame == 1\n"
                      "crash\n"
                      "expect testScene.feather.x == 0\n"
                      "press NoSuchButton\n"),
            1);  // the last press has nothing to press
}

// The README's screenshot example wrote its picture into the project folder, and a
// scenario's dump did the same.
TEST(HarnessTest, ScreenshotsAndDumpsGoToTheDataFolderUnlessTheirPathIsAbsolute) {
  app::Options o = HeadlessOptions("shots");
  o.render = true;
  const std::filesystem::path elsewhere = testing_support::FreshFolder("shots-elsewhere");
  const std::filesystem::path here = std::filesystem::current_path();
  // Files left in the working directory by an earlier run would make the checks below fail, so
  // they go first.
  for (const char* name : {"relative.png", "relative.json"}) std::filesystem::remove(here / name);
  EXPECT_EQ(
      app::Harness(o).RunText("frames 2\nscreenshot relative.png\nscreenshot " + (elsewhere / "given.png").string() +
                              "\ndump relative.json\ndump " + (elsewhere / "given.json").string() + "\n"),
      0);
  for (const char* name : {"relative.png", "relative.json"}) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(o.dataDir) / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(here / name)) << name;
    // Clears a file that did land here, so that a failure leaves nothing behind in the working
    // directory.
    std::filesystem::remove(here / name);
  }
  for (const char* name : {"given.png", "given.json"}) EXPECT_TRUE(std::filesystem::exists(elsewhere / name)) << name;
}

// One unusable catalog. make receives a path that does not exist yet and builds what the case
// needs there, why is the part of the last error that follows the path, and errors is an upper
// limit, not an exact count.
struct CatalogCase {
  const char* name;
  void (*make)(const std::filesystem::path& catalog);
  const char* why;
  size_t errors;  // every error line of the run
};

// The loading screen used to wait for ever on a catalog it could not read, logging sixty
// lines a second.
TEST(HarnessTest, ACatalogWithNothingToLoadEndsTheStartWithOneErrorNamingIt) {
  const CatalogCase cases[] = {
      {"missing", [](const std::filesystem::path&) {}, "is not a folder", 1},
      {"empty", [](const std::filesystem::path& c) { std::filesystem::create_directories(c / "Table"); },
       "holds no files", 1},
      {"strange",
       [](const std::filesystem::path& c) {
         // A file is present, so this is not the empty case: the start has to notice that none of
         // the files is one it needs.
         std::filesystem::create_directories(c / "Other");
         std::ofstream(c / "Other" / "notes.txt") << "not the game's";
       },
       "holds none of the game's assets", 8},
  };
  for (const CatalogCase& c : cases) {
    // Only the parent folder is created here. The missing case relies on that, as its make does
    // nothing.
    const std::filesystem::path catalog = testing_support::FreshFolder(std::string("catalog-") + c.name) / "catalog";
    c.make(catalog);
    app::Options o = HeadlessOptions(std::string("catalog-run-") + c.name);
    // The catalog matters to the real game's start, so the test scene is switched off.
    o.testScene = false;
    o.catalog = catalog.string();
    // Declared ahead of the harness so that errors logged while it is being built are captured
    // too.
    engine::LogCapture log;
    app::Harness h(o);
    // A start that cannot happen gives 2, where a condition that merely never held would give 1.
    EXPECT_EQ(h.RunText("until started == true 30\n"), 2) << c.name;
    const std::vector<std::string> errors = log.Errors();
    ASSERT_FALSE(errors.empty()) << c.name;
    EXPECT_EQ(errors.back(), "the asset catalog '" + catalog.string() + "' " + c.why + ": the game cannot start")
        << c.name;
    EXPECT_LE(errors.size(), c.errors) << c.name;
    // The script allows 30 s, which is 1800 frames; stopping before frame 20 shows that the run
    // gave up instead of waiting out the limit.
    EXPECT_LT(h.Dump()["frame"].get<int>(), 20) << c.name;
  }
}

// error is searched for inside the parser's message, so it may be just a part of it.
struct CommandLineCase {
  std::vector<std::string> args;
  const char* error;
};

TEST(CommandLineTest, BadOptionsAreNamed) {
  const CommandLineCase cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--headless", "--seed"}, "--seed needs N"},
      {{"--headless", "--seed", "x1"}, "--seed needs a whole number"},
      {{"--headless", "--screen", "100"}, "--screen needs WxH"},
      {{"--headless", "--now", "yesterday"}, "--now needs an ISO 8601 time"},
      {{"--script", "a.txt"}, "--script needs --headless"},
      {{"--ads-fill", "sometimes"}, "--ads-fill needs fill, nofill or an error code, got 'sometimes'"},
      {{"--ads-delay", "-1"}, "--ads-delay: ads delay needs seconds from 0 to 3600"},
      {{"--ads-delay", "3s"}, "--ads-delay: ads delay needs seconds from 0 to 3600"},
      {{"--ads-choice", "skip"}, "--ads-choice needs player, watch or abort"},
  };
  for (const CommandLineCase& c : cases) {
    const auto r = app::ParseCommandLine(c.args);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
  const auto good = app::ParseCommandLine({"--headless", "--render", "--screen", "720x1280", "--seed", "9", "--lang",
                                           "ja_JP", "--now", "2026-12-23T08:00:00+09:00"});
  EXPECT_TRUE(good.error.empty());
  EXPECT_EQ(good.options.screen, (engine::Vec2i{720, 1280}));
  // A number given to --ads-fill is taken as an error code: "1" sets fill to Error and errorCode
  // to 1. No --headless is passed, so unlike --script these options do not depend on it.
  const auto ads = app::ParseCommandLine({"--ads-fill", "1", "--ads-delay", "2.5", "--ads-choice", "abort"});
  ASSERT_TRUE(ads.error.empty()) << ads.error;
  EXPECT_EQ(ads.options.houseAds.fill, engine::HouseAdsSettings::Fill::Error);
  EXPECT_EQ(ads.options.houseAds.errorCode, 1);
  EXPECT_EQ(ads.options.houseAds.loadDelaySeconds, 2.5);
  EXPECT_EQ(ads.options.adsChoice, engine::HouseAdsSettings::Choice::Abort);
  EXPECT_EQ(*good.options.seed, 9u);
  // "-h, --help" is looked up as one string, so the help text must list both spellings together in
  // this form.
  for (const char* option : {"--headless", "--render", "--script", "--data-dir", "--dev", "--seed", "--now", "--screen",
                             "--lang", "--dump", "--version", "-h, --help"})
    EXPECT_NE(app::HelpText().find(option), std::string::npos) << option;
}

TEST(CommandLineTest, HelpHasItsShortFormAndVersionIsAnOption) {
  struct FlagCase {
    const char* arg;
    bool help, version;
  };
  // Both fields are compared for each flag, so a flag that also switched on the other one would
  // fail.
  for (const FlagCase& c :
       {FlagCase{"-h", true, false}, FlagCase{"--help", true, false}, FlagCase{"--version", false, true}}) {
    const auto r = app::ParseCommandLine({c.arg});
    EXPECT_EQ(r.error, "") << c.arg;
    EXPECT_EQ(r.options.help, c.help) << c.arg;
    EXPECT_EQ(r.options.version, c.version) << c.arg;
  }
  EXPECT_EQ(app::VersionText(), std::string("Featherloop ") + FEATHERLOOP_VERSION + "\n");
}

// A scenario run by hand used to miss the options that only the test runner passed.
TEST(CommandLineTest, AScenarioDeclaresItsOptionsAndTheCommandLineWins) {
  const auto folder = testing_support::FreshFolder("declared-options");
  const auto write = [&](const char* name, const char* text) {
    std::ofstream((folder / name).string()) << text;
    return (folder / name).string();
  };
  // The double space before --seed is deliberate input: splitting the line must not produce an
  // empty argument from it.
  const std::string declares = write("declares.txt", "# options: --lang ja_JP  --seed 5 --dev\nframes 1\n");
  // Both sources set the language, and en_US from the command line wins over ja_JP. The seed and
  // dev are given in the script alone, so they are kept.
  const auto r = app::ParseCommandLineWithScript({"--headless", "--script", declares, "--lang", "en_US"});
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.options.lang, "en_US");
  EXPECT_EQ(r.options.seed, 5u);
  EXPECT_TRUE(r.options.dev);
  EXPECT_EQ(r.options.script, declares);

  // An options line that comes after a command is not applied, so dev stays false.
  const std::string plain = write("plain.txt", "frames 1\n# options: --dev\n");
  EXPECT_FALSE(app::ParseCommandLineWithScript({"--headless", "--script", plain}).options.dev);

  // An error in a declared option is prefixed with the script's path and line, which tells it
  // apart from one typed on the command line.
  const std::string bad = write("bad.txt", "# options: --fly\n");
  EXPECT_EQ(app::ParseCommandLineWithScript({"--headless", "--script", bad}).error,
            bad + " line 1: unknown option '--fly' (see --help)");
}

// An encoding such as ".UTF-8" and a modifier such as "@euro" are cut off, and a hyphen becomes an
// underscore. "C" and an empty string name no language, so they fall back to en_US.
TEST(DeviceInfoTest, LocalesAreNormalized) {
  EXPECT_EQ(engine::DeviceInfo::NormalizeLocale("ja_JP.UTF-8"), "ja_JP");
  EXPECT_EQ(engine::DeviceInfo::NormalizeLocale("zh-TW"), "zh_TW");
  EXPECT_EQ(engine::DeviceInfo::NormalizeLocale("de_DE@euro"), "de_DE");
  EXPECT_EQ(engine::DeviceInfo::NormalizeLocale("C"), "en_US");
  EXPECT_EQ(engine::DeviceInfo::NormalizeLocale(""), "en_US");
  // The device id is a hash: stable, and never the machine id itself.
  const std::string id = engine::DeviceInfo::HashDeviceId("abc123");
  EXPECT_EQ(id, engine::DeviceInfo::HashDeviceId("abc123"));
  EXPECT_EQ(id.size(), 64u);
  EXPECT_EQ(id.find("abc123"), std::string::npos);
}

}  // namespace
