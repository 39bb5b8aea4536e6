#pragma once
// The command line of the featherloop executable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/platform/HouseAdsSettings.h"

namespace app {

struct Options {
  bool headless = false;
  bool render = false;
  std::string script;  // "-" for standard input
  std::string dataDir;
  bool dev = false;
  std::optional<uint64_t> seed;
  std::optional<engine::DateTime> now;
  engine::Vec2i screen{1080, 1920};
  bool screenGiven = false;
  std::string lang;
  std::string dump;
  std::string catalog;
  std::string save;  // a save text put into both slots before the first start
  bool testScene = false;
  bool cheats = false;     // the debug cheat switch on
  bool reminders = false;  // list the data folder's pending reminders and exit
  // The house video's behaviour; the player's choice defaults to watching headless and
  // to the player's own press in the window.
  engine::HouseAdsSettings houseAds;
  std::optional<engine::HouseAdsSettings::Choice> adsChoice;
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// A scenario's first line "# options: …" names the options the scenario needs, so that it
// runs as written; none when there is no such line.
std::vector<std::string> DeclaredOptions(std::string_view scenarioText);
// The command line after the options its --script file declares (not read from standard
// input): the command line's own come last, so they win.
ParseResult ParseCommandLineWithScript(const std::vector<std::string>& args);
std::string HelpText();
// "1080x1920" (each side 64 to 8192 pixels), as --screen and the scenario's screen take it.
bool ParseScreen(const std::string& text, engine::Vec2i& out);
// One change of the house video's behaviour, in the scenario's words: "fill", "nofill",
// "error CODE", "delay S", "abort", "watch" (and "player", the window's own presses).
bool ParseAdsBehaviour(const std::vector<std::string>& words, engine::HouseAdsSettings& settings,
                       std::optional<engine::HouseAdsSettings::Choice>& choice, std::string& error);
// The name and version the build was given ("Featherloop 0.1.0").
std::string VersionText();

}  // namespace app
