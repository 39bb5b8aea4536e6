#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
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

constexpr OptionInfo kOptions[] = {
    {"--headless", nullptr, "no window, no audio device; the null renderer unless --render"},
    {"--render", nullptr, "draw every frame with the software renderer (needed for screenshot)"},
    {"--script", "FILE", "run the scenario in FILE ('-' for standard input), then exit"},
    {"--data-dir", "DIR", "persistent data folder (settings store, save files, analytics log, screenshot)"},
    {"--dev", nullptr, "development mode: save slots as plain files"},
    {"--seed", "N", "seed of every random draw (default: from the clock)"},
    {"--now", "TIME", "start the virtual wall clock at an ISO 8601 time with offset (default: real now)"},
    {"--screen", "WxH", "screen size in pixels (default 1080x1920); its shape decides the layout"},
    {"--lang", "CODE", "system language as a locale code (en_US, zh_TW, zh_CN, ja_JP)"},
    {"--dump", "FILE", "write the state dump when the run ends"},
    {"--catalog", "DIR", "asset catalog folder (default: the one the build assembled)"},
    {"--save", "FILE", "harness: start from the save text in FILE (a relative path is read beside the script)"},
    {"--test-scene", nullptr, "run the engine test scene (a draggable sprite, a button, labels)"},
    {"--cheats", nullptr, "the debug cheat switch on (refused by a build configured without cheats)"},
    {"--reminders", nullptr, "list the return reminders pending in the data folder and exit"},
    {"--version", nullptr, "show the name and version and exit"},
    {"--help", nullptr, "show this help and exit", "-h"},
};

}  // namespace

bool ParseScreen(const std::string& text, engine::Vec2i& out) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  auto a = std::from_chars(text.data(), text.data() + x, w);
  auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != text.data() + text.size())
    return false;
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  out = {w, h};
  return true;
}

std::string VersionText() { return std::string(FEATHERLOOP_NAME) + " " + FEATHERLOOP_VERSION + "\n"; }

std::string HelpText() {
  std::string out = "usage: featherloop [options]\n\nOptions:\n";
  for (const OptionInfo& o : kOptions) {
    std::string left = std::string("  ") + (o.shortName ? std::string(o.shortName) + ", " : "") + o.name +
                       (o.argument ? std::string(" ") + o.argument : "");
    left.resize(22, ' ');
    out += left + o.help + "\n";
  }
  out +=
      "\nWithout --headless the game opens its window. Exit status: 0 when a scenario ran to\n"
      "its end with every expect holding, 1 when an expect failed, 2 for a script or\n"
      "command-line error or when the game cannot start (no asset catalog).\n";
  return out;
}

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
      if (i + 1 >= args.size()) {
        r.error = a + " needs " + info->argument;
        return r;
      }
      value = args[++i];
    }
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
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || p != value.data() + value.size())
        return r.error = "--seed needs a whole number, got '" + value + "'", r;
      o.seed = seed;
    } else if (a == "--now") {
      o.now = engine::DateTime::ParseIso8601(value);
      if (!o.now)
        return r.error = "--now needs an ISO 8601 time such as 2026-12-23T08:00:00+09:00, got '" + value + "'", r;
    } else if (a == "--screen") {
      if (!ParseScreen(value, o.screen))
        return r.error = "--screen needs WxH (64 to 8192 each), got '" + value + "'", r;
      o.screenGiven = true;
    }
  }
  if (!o.script.empty() && !o.headless) r.error = "--script needs --headless";
  return r;
}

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
    const size_t end = std::min(rest.find_first_of(" \t\r"), rest.size());
    out.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  return out;
}

ParseResult ParseCommandLineWithScript(const std::vector<std::string>& args) {
  ParseResult given = ParseCommandLine(args);
  const std::string& script = given.options.script;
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
  both.insert(both.end(), args.begin(), args.end());
  return ParseCommandLine(both);
}

}  // namespace app
