#pragma once
// The scenario language: one command per line, '#' starts a comment, values with spaces
// in double quotes. Parsing checks every line against the command table before anything
// runs; an error names the line and what was expected.
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Token {
  std::string text;
  bool quoted = false;
  // A numeric argument's value, read once by the parser: the command runs on exactly the
  // number that was checked ("1e9" is a billion, not the 1 before its exponent).
  double number = 0;
};

struct ScenarioCommand {
  int line = 0;
  std::string name;
  std::vector<Token> args;
  std::string rest;  // the raw text after the command name (for log)
};

struct ScenarioParse {
  std::vector<ScenarioCommand> commands;
  std::string error;
};

// Argument kinds: 'n' whole number from 0 to kMaxCount, 'f' number, 'x' world coordinate
// within kMaxCoordinate either way, 'd' seconds from 0 to kMaxSeconds, 'c' whole number of
// wheel notches within kMaxWheelClicks either way, 'p' state path, 'o' comparison operator,
// 'v' value, 'w' word (a name or a file), 't' the rest of the line.
// A kind in brackets ("[d]") is optional.
struct CommandSpec {
  const char* name;
  const char* args;
  const char* help;
};

// The bounds keep every count and duration a whole number of frames a long can hold, and
// every coordinate a float can: far beyond any scenario, near enough to run.
inline constexpr double kMaxCount = 1e9;
inline constexpr double kMaxCoordinate = 1e6;
inline constexpr double kMaxSeconds = 1e7;  // about 115 days
// A real wheel sends a few notches an event; a thousand already flings any list to its end.
inline constexpr double kMaxWheelClicks = 1000;

const std::vector<CommandSpec>& ScenarioCommands();
ScenarioParse ParseScenario(std::string_view text);
// Splits a line into tokens; a quoted token may hold spaces and \" \\ escapes.
bool Tokenize(std::string_view line, std::vector<Token>& out, std::string& error);
bool IsComparison(std::string_view op);

}  // namespace app
