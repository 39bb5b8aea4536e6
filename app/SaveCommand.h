#pragma once
// featherloop save export | import CODE | check: the player's save moved by its code, and
// the save store checked, without starting the game. Each holds the data folder as the
// game does, so none runs while a game plays on it.
#include <ostream>
#include <string>
#include <vector>

namespace app {

// True when the command line is a save command (its first word is "save").
bool IsSaveCommand(const std::vector<std::string>& args);
// 0 when done (export printed the code, import took the save in, check found every slot
// readable); 1 when refused or a slot cannot be read; 2 for a usage error or a folder
// another copy of the game holds.
int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
std::string SaveCommandHelp();

}  // namespace app
