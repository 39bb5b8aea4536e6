/*
 * Turns the words of a command line into Options, or into the first error met, and builds the help
 * and version texts. One table names the options and says which take an argument; the parser looks
 * each word up there and then sets the matching field. With a script file, the command line is
 * parsed once to find the script, the options on the script's first line are parsed alone to check
 * them, and both lists joined are parsed a third time for the result. The screen and ads parsers
 * leave their outputs untouched on failure.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "engine/storage/Files.h"
#include "game/core/DebugMode.h"

namespace app {
namespace {

struct OptionInfo {
  const char* name;
  const char* argument;  // nullptr: a flag
  const char* help;
  const char* shortName = nullptr;
};

// Both the help text and the lookup in ParseCommandLine read this table, but storing the value is
// a separate chain of branches there. A row added here without a branch would be accepted and
// listed, yet change nothing.
constexpr OptionInfo kOptions[] = {
    {"--headless", nullptr, "no window, no audio device; the null renderer unless --render"},
    {"--render", nullptr, "draw every frame with the software renderer (needed for screenshot)"},
    {"--script", "FILE", "run the scenario in FILE ('-' for standard input), then exit"},
    {"--data-dir", "DIR", "persistent data folder (settings store, save files, analytics log, screenshot)"},
    {"--dev", nullptr, "development mode: save slots as plain files"},
    {"--seed", "N", "seed of every random draw (default: from the clock)"},
    {"--now", "TIME",
     "start the clock at an ISO 8601 time with offset, the window's running on from it (default: now)"},
    {"--screen", "WxH", "screen size in pixels (default 1080x1920); its shape decides the layout"},
    {"--lang", "CODE", "system language as a locale code (en_US, zh_TW, zh_CN, ja_JP)"},
    {"--dump", "FILE", "write the state dump when the run ends"},
    {"--catalog", "DIR", "asset catalog folder (default: the one the build assembled)"},
    {"--save", "FILE", "harness: start from the save text in FILE (a relative path is read beside the script)"},
    {"--test-scene", nullptr, "run the engine test scene (a draggable sprite, a button, labels)"},
    {"--cheats", nullptr, "the debug cheat switch on (refused by a build configured without cheats)"},
    {"--reminders", nullptr, "list the return reminders pending in the data folder and exit"},
    {"--ads-fill", "WHAT", "the house video's loads: fill (default), nofill (never answered), or an error code"},
    {"--ads-delay", "S", "seconds a load of the house video takes (default 0)"},
    {"--ads-choice", "WHO", "the player of the house video: player (the window's default), watch or abort"},
    {"--version", nullptr, "show the name and version and exit"},
    {"--help", nullptr, "show this help and exit", "-h"},
};

}  // namespace

bool ParseScreen(const std::string& text, engine::Vec2i& out) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  // from_chars takes no leading space or plus sign and stops at the first character it can't use,
  // so the end pointers are compared too: "1080x1920px" stops at the p and is refused. An empty
  // side, as in "x1920", fails with an error code.
  auto a = std::from_chars(text.data(), text.data() + x, w);
  auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != text.data() + text.size())
    return false;
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  out = {w, h};
  return true;
}

// Each call changes either the settings or the choice, one field group at a time, so several calls
// add up: "delay 2" after "nofill" keeps the nofill. The error text is written only when the
// result is false.
bool ParseAdsBehaviour(const std::vector<std::string>& words, engine::HouseAdsSettings& settings,
                       std::optional<engine::HouseAdsSettings::Choice>& choice, std::string& error) {
  using Settings = engine::HouseAdsSettings;
  const std::string what = words.empty() ? "" : words[0];
  const bool takesNumber = what == "error" || what == "delay";
  // The count is checked before words[1] is read below. An empty list gives an empty word and a
  // size of 0, which fails here as well.
  if (words.size() != (takesNumber ? 2u : 1u)) {
    error = "ads takes fill, nofill, error CODE, delay S, abort, watch or player";
    return false;
  }
  if (what == "fill" || what == "nofill") {
    settings.fill = what == "fill" ? Settings::Fill::Fill : Settings::Fill::NoFill;
  } else if (what == "error") {
    int code = 0;
    const std::string& text = words[1];
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (ec != std::errc() || p != text.data() + text.size())
      return error = "ads error needs a whole number, got '" + text + "'", false;
    settings.fill = Settings::Fill::Error;
    settings.errorCode = code;
  } else if (what == "delay") {
    char* end = nullptr;
    const double seconds = std::strtod(words[1].c_str(), &end);
    // An empty text needs its own test, because strtod then stops at the terminator just as it
    // does after a good number. Writing the range as !(seconds >= 0) also refuses NaN, and the
    // upper bound refuses infinity.
    if (words[1].empty() || *end != '\0' || !(seconds >= 0) || seconds > 3600)
      return error = "ads delay needs seconds from 0 to 3600, got '" + words[1] + "'", false;
    settings.loadDelaySeconds = seconds;
  } else if (what == "watch" || what == "abort" || what == "player") {
    choice = what == "watch"   ? Settings::Choice::Watch
             : what == "abort" ? Settings::Choice::Abort
                               : Settings::Choice::Player;
  } else {
    error = "ads takes fill, nofill, error CODE, delay S, abort, watch or player, not '" + what + "'";
    return false;
  }
  return true;
}

std::string VersionText() { return std::string(FEATHERLOOP_NAME) + " " + FEATHERLOOP_VERSION + "\n"; }

std::string HelpText() {
  std::string out = "usage: featherloop [options]\n\nOptions:\n";
  for (const OptionInfo& o : kOptions) {
    std::string left = std::string("  ") + (o.shortName ? std::string(o.shortName) + ", " : "") + o.name +
                       (o.argument ? std::string(" ") + o.argument : "");
    // resize pads short entries and would cut long ones: "  --seed N" is 10 characters and gets 12
    // spaces, while the longest now, "  --ads-choice WHO", is 18. An entry of 22 or more would run
    // into its help text or lose its end.
    left.resize(22, ' ');
    out += left + o.help + "\n";
  }
  out +=
      "\nWithout --headless the game opens its window. Exit status: 0 when a scenario ran to\n"
      "its end with every expect holding, 1 when an expect failed, 2 for a script or\n"
      "command-line error or when the game cannot start (no asset catalog).\n";
  return out;
}

// Reads left to right and stops at the first error, leaving the options read so far in the result.
// A repeated option with a value takes the last one, while a flag once set stays set. --help
// doesn't end the parse, so a bad word after it is still an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const OptionInfo* info = nullptr;
    for (const OptionInfo& k : kOptions)
      if (a == k.name || (k.shortName && a == k.shortName)) info = &k;
    if (!info) {
      r.error = "unknown option '" + a + "' (see --help)";
      return r;
    }
    std::string value;
    if (info->argument) {
      // The next word is taken whatever it looks like: in "--script --headless" the file name
      // becomes "--headless" and the flag stays off, which the check after the loop then reports.
      if (i + 1 >= args.size()) {
        r.error = a + " needs " + info->argument;
        return r;
      }
      value = args[++i];
    }
    // The branches compare the word as typed, except for help, which goes through the table row so
    // that -h matches too.
    if (a == "--headless")
      o.headless = true;
    else if (a == "--render")
      o.render = true;
    else if (a == "--dev")
      o.dev = true;
    else if (info->name == std::string_view("--help"))
      o.help = true;
    else if (a == "--version")
      o.version = true;
    else if (a == "--test-scene")
      o.testScene = true;
    else if (a == "--reminders")
      o.reminders = true;
    else if (a == "--cheats") {
      if (!game::DebugMode::CheatsBuilt())
        return r.error =
                   "--cheats: this build has no cheats (it was configured with -DFEATHERLOOP_CHEATS=OFF, "
                   "as a build for players is)",
               r;
      o.cheats = true;
    } else if (a == "--script")
      o.script = value;
    else if (a == "--data-dir")
      o.dataDir = value;
    else if (a == "--dump")
      o.dump = value;
    else if (a == "--catalog")
      o.catalog = value;
    else if (a == "--save")
      o.save = value;
    else if (a == "--lang") {
      if (value.empty()) return r.error = "--lang needs a locale code such as en_US", r;
      o.lang = value;
    } else if (a == "--seed") {
      uint64_t seed = 0;
      // An unsigned target makes from_chars refuse a minus sign, and a number past 64 bits comes
      // back as an error. Since the field is optional, a seed of 0 is still told apart from no
      // seed.
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || p != value.data() + value.size())
        return r.error = "--seed needs a whole number, got '" + value + "'", r;
      o.seed = seed;
    } else if (a == "--now") {
      o.now = engine::DateTime::ParseIso8601(value);
      if (!o.now)
        return r.error = "--now needs an ISO 8601 time such as 2026-12-23T08:00:00+09:00, got '" + value + "'", r;
    } else if (a == "--ads-fill" || a == "--ads-delay" || a == "--ads-choice") {
      // --ads-fill takes fill, nofill or a code; the others the scenario's words.
      std::vector<std::string> words;
      // The value is rewritten into the words ParseAdsBehaviour takes, so the limits are kept in
      // one place: "--ads-fill 3" becomes "error 3" and "--ads-delay 2" becomes "delay 2".
      if (a == "--ads-fill")
        words = value == "fill" || value == "nofill" ? std::vector<std::string>{value}
                                                     : std::vector<std::string>{"error", value};
      else if (a == "--ads-delay")
        words = {"delay", value};
      else if (value == "player" || value == "watch" || value == "abort")
        words = {value};
      else
        return r.error = "--ads-choice needs player, watch or abort, got '" + value + "'", r;
      std::string why;
      if (!ParseAdsBehaviour(words, o.houseAds, o.adsChoice, why))
        return r.error = a == "--ads-fill" ? "--ads-fill needs fill, nofill or an error code, got '" + value + "'"
                                           : std::string(a).append(": ").append(why),
               r;
    } else if (a == "--screen") {
      if (!ParseScreen(value, o.screen))
        return r.error = "--screen needs WxH (64 to 8192 each), got '" + value + "'", r;
      o.screenGiven = true;
    }
  }
  // Checked after the loop so that the two options may come in either order.
  if (!o.script.empty() && !o.headless) r.error = "--script needs --headless";
  return r;
}

// The header must open the text exactly, and only the first line is read. Words are split at
// blanks with no quoting, so an argument can't contain a space; a carriage return counts as a
// blank, so "# options: --seed 7\r" gives "--seed" and "7".
std::vector<std::string> DeclaredOptions(std::string_view text) {
  constexpr std::string_view kHeader = "# options:";
  const std::string_view first = text.substr(0, text.find('\n'));
  std::vector<std::string> out;
  if (first.substr(0, kHeader.size()) != kHeader) return out;
  std::string_view rest = first.substr(kHeader.size());
  while (!rest.empty()) {
    const size_t start = rest.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    // Without a further blank the search gives npos, which min turns into the rest of the line.
    const size_t end = std::min(rest.find_first_of(" \t\r"), rest.size());
    out.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  return out;
}

ParseResult ParseCommandLineWithScript(const std::vector<std::string>& args) {
  ParseResult given = ParseCommandLine(args);
  const std::string& script = given.options.script;
  // An error in the command line alone ends here, before the script is read. --headless must
  // therefore be given on the command line itself; the script's first line can't supply it.
  if (!given.error.empty() || given.options.help || script.empty() || script == "-") return given;
  const auto text = engine::ReadWholeFile(script);
  if (!text) return given;  // the harness reports the unreadable scenario
  std::vector<std::string> both = DeclaredOptions(*text);
  if (both.empty()) return given;
  const ParseResult declared = ParseCommandLine(both);
  if (!declared.error.empty()) {
    given.error = script + " line 1: " + declared.error;
    return given;
  }
  // The later value wins: "--seed 7" in the script and "--seed 9" on the command line give 9. A
  // flag the script declares can't be switched off this way.
  both.insert(both.end(), args.begin(), args.end());
  return ParseCommandLine(both);
}

}  // namespace app
