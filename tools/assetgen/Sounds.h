#pragma once
// Every sound effect, bird call and music loop of the game, written into the catalog's
// sound and music folders.
#include <string>

namespace assetgen {

bool WriteSounds(const std::string& soundFolder, std::string& error);
bool WriteMusic(const std::string& musicFolder, std::string& error);

}  // namespace assetgen
