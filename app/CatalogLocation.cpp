/*
 * Picks the catalog folder beside the executable when it is a directory, else the installed one; a
 * path that can't be examined counts as absent.
 */
#include "app/CatalogLocation.h"

#include <system_error>

namespace app {

std::filesystem::path InstalledCatalogFromExecutable() { return FEATHERLOOP_INSTALLED_CATALOG; }

std::filesystem::path CatalogNear(const std::filesystem::path& executableFolder) {
  std::error_code ec;
  std::filesystem::path beside = executableFolder / "catalog";
  if (std::filesystem::is_directory(beside, ec)) return beside;
  return (executableFolder / InstalledCatalogFromExecutable()).lexically_normal();
}

}  // namespace app
