// The game finds its catalog from its own folder: beside it in a build folder, under
// share/ when installed, wherever the build or the install was put.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "app/CatalogLocation.h"
#include "app/CommandLine.h"
#include "app/GameInstance.h"

namespace {

namespace fs = std::filesystem;

struct LayoutCase {
  std::string name;
  std::string executableFolder;       // under the case's root
  std::vector<std::string> catalogs;  // folders made under the root
  std::string expected;               // under the root
};

TEST(CatalogLocationTest, FoundFromTheExecutablesFolder) {
  // <prefix>/share/featherloop/catalog as seen from <prefix>/bin, whatever the prefix.
  const auto installedUnder = [](const std::string& prefix) {
    return (fs::path(prefix) / "bin" / app::InstalledCatalogFromExecutable()).lexically_normal().string();
  };
  const LayoutCase cases[] = {
      {"build folder", "build/debug", {"build/debug/catalog"}, "build/debug/catalog"},
      {"installed", "usr/bin", {installedUnder("usr")}, installedUnder("usr")},
      {"install moved as a whole", "opt/moved/bin", {installedUnder("opt/moved")}, installedUnder("opt/moved")},
      {"the one beside wins", "usr/bin", {"usr/bin/catalog", installedUnder("usr")}, "usr/bin/catalog"},
      {"none: where the install puts it", "usr/bin", {}, installedUnder("usr")},
  };
  for (const LayoutCase& c : cases) {
    const fs::path root = testing_support::FreshFolder("catalog-layout");
    for (const std::string& folder : c.catalogs) fs::create_directories(root / folder);
    fs::create_directories(root / c.executableFolder);
    EXPECT_EQ(app::CatalogNear(root / c.executableFolder), (root / c.expected).lexically_normal()) << c.name;
  }
}

TEST(CatalogLocationTest, TheCommandLineStillChoosesAnother) {
  app::Options o;
  o.catalog = "/somewhere/else";
  EXPECT_EQ(app::GameInstance::CatalogFolder(o), fs::path("/somewhere/else"));
  // Without it, a test beside the game's executable finds the build's catalog as the game
  // does.
  EXPECT_TRUE(fs::equivalent(app::GameInstance::CatalogFolder(app::Options{}), testing_support::BuiltCatalog()));
}

}  // namespace
