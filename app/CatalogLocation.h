#pragma once
// Where the game's asset catalog is, found from the executable's own folder so that the
// build folder and any install prefix both work without a path compiled in.
#include <filesystem>

namespace app {

// The catalog as the install lays it out, seen from the executable's folder
// ("../share/featherloop/catalog" for the usual bin/ and share/).
std::filesystem::path InstalledCatalogFromExecutable();

// The catalog beside the executable (a build folder: build/<config>/catalog), else the
// installed one (<prefix>/bin/featherloop -> <prefix>/share/featherloop/catalog). When
// neither is there, the installed one, so that a message names where it was looked for.
std::filesystem::path CatalogNear(const std::filesystem::path& executableFolder);

}  // namespace app
