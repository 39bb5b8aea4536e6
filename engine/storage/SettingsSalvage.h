#pragma once
// The repair of an unusable settings database: what SQLite can still read of it goes into
// a fresh store, and the old file (with its journal files) moves whole into recovered/
// beside it, never overwriting an earlier copy.
#include <optional>
#include <string>

namespace engine {

// Builds the fresh store beside `path` first and puts it in place last, so a failure on
// the way leaves the old file where it was. The new home of the old file, or nullopt
// with the reason.
std::optional<std::string> SalvageAndReplace(const std::string& path, const std::string& stamp, std::string& error);

}  // namespace engine
