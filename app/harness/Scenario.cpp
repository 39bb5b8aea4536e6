/*
 * Turns scenario text into checked commands before any of them runs. One table of command specs
 * drives the name lookup, the number and kinds of arguments, and the wording of errors. Each line
 * loses its comment, is split into tokens and is matched to its spec, with numeric values stored
 * in the tokens on the way. Parsing stops at the first bad line, yet the commands before it stay
 * in the result, so a caller must look at the error first.
 */
#include "app/harness/Scenario.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/FloatText.h"

namespace app {

// The second string is a small grammar: each letter is an argument kind, brackets mark optional
// ones and spaces are ignored. Optional kinds must come last, because arguments are matched from
// left to right. The list is built once and lives until exit, so pointers into it stay valid.
const std::vector<CommandSpec>& ScenarioCommands() {
  static const std::vector<CommandSpec> specs = {
      {"frames", "n", "run N frame ticks"},
      {"wait", "d", "run frame ticks until S seconds of game time have passed"},
      {"until", "p o v [d]", "run frames until the condition holds, at most S seconds (default 30)"},
      {"clock", "f", "move the wall clock by S seconds without running frames"},
      {"pause", "", "the app goes to the background"},
      {"resume", "", "the app comes back"},
      {"focus", "", "the app gains focus"},
      {"blur", "", "the app loses focus"},
      {"quit", "", "the app quits; the scenario ends"},
      {"restart", "", "quit, then start again on the same data folder"},
      {"crash", "", "drop the game at once, then start again"},
      {"down", "x x", "pointer down at a world position"},
      {"move", "x x", "pointer move"},
      {"up", "x x", "pointer up"},
      {"tap", "x x", "down then up in the same frame"},
      {"drag", "x x x x [d]", "down, moves over S seconds (default 0.3), up"},
      {"wheel", "x x c", "the mouse wheel turned by CLICKS notches (up positive) with the pointer at a world position"},
      {"tap_place", "n", "tap the centre of board place I"},
      {"drag_place", "n n", "drag from the centre of place I to the centre of place J"},
      {"drag_place_track", "n", "drag from place I onto the track's drop area"},
      {"drag_place_sell", "n", "drag from place I onto the sell area"},
      {"tap_runner", "n", "tap runner I (index in arrival order)"},
      {"tap_box", "n", "tap the box on place I"},
      {"tap_bonus", "", "tap the bonus object"},
      {"press", "w", "tap the tappable UI object of that name, or of a path of names A/B (B inside A)"},
      {"back", "", "the back key"},
      {"ads", "w [w]", "how the ads provider behaves from now on: fill, nofill, error CODE, delay S, abort, watch"},
      {"screen", "w", "the screen takes the size WxH, as a resized window or a turned phone (not with --render)"},
      {"clipboard", "w [v]",
       "the clipboard's text: set TEXT, change I (the letter at I becomes another), clear, or print it"},
      {"screenshot", "w", "write the current frame as a PNG (needs --render)"},
      {"dump", "w", "write the state dump now"},
      {"expect", "p o v", "check the state now"},
      {"log", "t", "print the text"},
  };
  return specs;
}

bool IsComparison(std::string_view op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" || op == "contains";
}

// Appends to out, and what was appended stays there on failure. A pair of quotes with nothing
// between them still gives a token, empty and marked as quoted. A quote in the middle of a bare
// word is an ordinary character.
bool Tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    Token t;
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash inside quotes keeps the next character as it is, so \" gives a quote and \n
        // gives the letter n, not a line break.
        if (c == '\\' && i < line.size()) {
          t.text += line[i++];
          continue;
        }
        t.text += c;
      }
      if (!closed) {
        error = "a quoted value is not closed";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') t.text += line[i++];
    }
    out.push_back(std::move(t));
  }
  return true;
}

namespace {

// Infinity and NaN are refused here because NaN would slip through the range comparisons that
// follow: each of them is false for it.
bool IsNumber(const std::string& s, double& v) { return engine::FloatText::Parse(s, v) && std::isfinite(v); }

std::string Bound(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", v);
  return text;
}

// Checks the argument and, for a numeric kind, stores its value in the token.
std::string CheckArg(char kind, Token& t) {
  // Bound by reference, so a number that parses is left in the token. The result is empty when the
  // argument fits; otherwise it is a phrase that completes "expects ..." in the parser's message.
  double& v = t.number;
  switch (kind) {
    case 'n':
      // Judged by value and not by spelling: 2.5 is refused for its fraction. A quoted number is
      // refused by every numeric kind.
      if (t.quoted || !IsNumber(t.text, v) || v < 0 || v != std::floor(v)) return "a whole number of 0 or more";
      if (v > kMaxCount) return "a whole number of at most " + Bound(kMaxCount);
      return {};
    // Either sign is accepted and no limit is applied, unlike the durations of kind 'd'.
    case 'f':
      if (t.quoted || !IsNumber(t.text, v)) return "a number";
      return {};
    case 'x':
      if (t.quoted || !IsNumber(t.text, v)) return "a number";
      if (std::fabs(v) > kMaxCoordinate)
        return "a coordinate from -" + Bound(kMaxCoordinate) + " to " + Bound(kMaxCoordinate);
      return {};
    case 'c':
      if (t.quoted || !IsNumber(t.text, v) || v != std::floor(v)) return "a whole number of notches";
      if (std::fabs(v) > kMaxWheelClicks)
        return "a number of notches from -" + Bound(kMaxWheelClicks) + " to " + Bound(kMaxWheelClicks);
      return {};
    case 'd':
      if (t.quoted || !IsNumber(t.text, v) || v < 0) return "a number of 0 or more";
      if (v > kMaxSeconds) return "a number of seconds of at most " + Bound(kMaxSeconds);
      return {};
    case 'p':
      // No dot at either end and no two in a row, so splitting the path at its dots never gives an
      // empty part.
      if (t.quoted || t.text.empty() || t.text.front() == '.' || t.text.back() == '.' ||
          t.text.find("..") != std::string::npos)
        return "a state path such as money or places.2.bird";
      return {};
    case 'o':
      if (t.quoted || !IsComparison(t.text)) return "one of == != < <= > >= contains";
      return {};
    // Names and values, kinds 'w' and 'v', accept any token, quoted or not.
    default: return {};
  }
}

// Rebuilds the usage line from the spec: "x x x x [d]" for drag becomes "drag X X X X [S]". A
// space goes before each name except right after an opening bracket.
std::string Describe(const CommandSpec& spec) {
  std::string out = spec.name;
  static const std::pair<char, const char*> kNames[] = {{'n', "N"},      {'f', "S"},    {'x', "X"},  {'d', "S"},
                                                        {'c', "CLICKS"}, {'p', "PATH"}, {'o', "OP"}, {'v', "VALUE"},
                                                        {'w', "NAME"},   {'t', "TEXT"}};
  for (const char* a = spec.args; *a; ++a) {
    if (*a == ' ') continue;
    if (*a == '[') {
      out += " [";
      continue;
    }
    if (*a == ']') {
      out += "]";
      continue;
    }
    if (out.back() != '[') out += ' ';
    for (const auto& [k, n] : kNames)
      if (k == *a) out += n;
  }
  return out;
}

}  // namespace

ScenarioParse ParseScenario(std::string_view text) {
  ScenarioParse result;
  int lineNo = 0;
  size_t pos = 0;
  // The comparison includes the end of the text, so a last line without a line break is still
  // read; stepping one past the end then stops the loop. A final line break adds one empty line,
  // which is skipped.
  while (pos <= text.size()) {
    const size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? text.size() - pos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    // Counted before anything is skipped, so blank and comment lines keep the numbers in errors in
    // step with the script.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Returns a copy of the result so far together with the message, so every failure below can
    // leave in one statement.
    const auto fail = [&](const std::string& why) {
      result.error = "line " + std::to_string(lineNo) + ": " + why;
      return result;
    };
    // A '#' outside quotes starts a comment.
    bool inQuote = false;
    for (size_t i = 0; i < line.size(); ++i) {
      // A quote after a backslash does not switch the state, so an escaped quote inside a value
      // does not expose a later '#'. In log "a # b" # c only the last part is cut.
      if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) inQuote = !inQuote;
      if (line[i] == '#' && !inQuote) {
        line = line.substr(0, i);
        break;
      }
    }
    std::vector<Token> tokens;
    std::string error;
    if (!Tokenize(line, tokens, error)) return fail(error);
    if (tokens.empty()) continue;
    ScenarioCommand cmd;
    cmd.line = lineNo;
    cmd.name = tokens.front().text;
    const CommandSpec* spec = nullptr;
    for (const CommandSpec& s : ScenarioCommands())
      if (cmd.name == s.name) spec = &s;
    if (!spec) return fail("unknown command '" + cmd.name + "'");
    // The rest is taken from the line and not from the tokens, so it keeps its quotes, backslashes
    // and inner spacing; only blanks at the ends are trimmed.
    const size_t nameEnd = line.find(cmd.name) + cmd.name.size();
    cmd.rest = std::string(line.substr(nameEnd));
    while (!cmd.rest.empty() && (cmd.rest.front() == ' ' || cmd.rest.front() == '\t')) cmd.rest.erase(0, 1);
    while (!cmd.rest.empty() && (cmd.rest.back() == ' ' || cmd.rest.back() == '\t')) cmd.rest.pop_back();
    cmd.args.assign(tokens.begin() + 1, tokens.end());
    // Match the arguments to the spec.
    std::vector<std::pair<char, bool>> kinds;  // kind, optional
    bool optional = false;
    for (const char* a = spec->args; *a; ++a) {
      if (*a == '[')
        optional = true;
      else if (*a == ']')
        optional = false;
      else if (*a != ' ')
        kinds.emplace_back(*a, optional);
    }
    // A text argument takes the raw rest and skips both the count and the kind checks. The line
    // has still been tokenized, so an unclosed quote in a log text is an error.
    const bool takesRest = !kinds.empty() && kinds.back().first == 't';
    if (takesRest) {
      if (cmd.rest.empty()) return fail("expected: " + Describe(*spec));
      result.commands.push_back(std::move(cmd));
      continue;
    }
    // For drag this gives 4 required out of 5 kinds, so 4 or 5 arguments pass. The upper limit
    // also keeps the index into kinds below within range.
    size_t required = 0;
    for (const auto& k : kinds) required += !k.second;
    if (cmd.args.size() < required || cmd.args.size() > kinds.size())
      return fail("expected: " + Describe(*spec) + " (got " + std::to_string(cmd.args.size()) + " arguments)");
    // The token is changed in place, so the stored command carries the parsed numbers. Arguments
    // are numbered from 1 in the message, not counting the command name.
    for (size_t i = 0; i < cmd.args.size(); ++i) {
      const std::string why = CheckArg(kinds[i].first, cmd.args[i]);
      if (!why.empty())
        return fail("'" + cmd.name + "' expects " + why + " as argument " + std::to_string(i + 1) + ", got '" +
                    cmd.args[i].text + "' (" + Describe(*spec) + ")");
    }
    result.commands.push_back(std::move(cmd));
  }
  return result;
}

}  // namespace app
