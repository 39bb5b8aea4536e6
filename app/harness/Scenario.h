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

// Argument kinds: 'n' whole number >= 0, 'f' number, 'd' number >= 0, 'p' state path,
// 'o' comparison operator, 'v' value, 'w' word (a name or a file), 't' the rest of the line.
// A kind in brackets ("[d]") is optional.
struct CommandSpec {
  const char* name;
  const char* args;
  const char* help;
};

const std::vector<CommandSpec>& ScenarioCommands();
ScenarioParse ParseScenario(std::string_view text);
// Splits a line into tokens; a quoted token may hold spaces and \" \\ escapes.
bool Tokenize(std::string_view line, std::vector<Token>& out, std::string& error);
bool IsComparison(std::string_view op);

}  // namespace app
