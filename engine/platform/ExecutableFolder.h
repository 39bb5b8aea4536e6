#pragma once
// Where the running executable lives, so that it finds the files installed with it
// wherever the whole install was put (no path compiled in).
#include <filesystem>

namespace engine {

// The running executable's folder; empty when the system cannot tell.
std::filesystem::path ExecutableFolder();

}  // namespace engine
