// Sharing a screenshot, one step a frame, and the store page from the settings.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Singleton.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"
#include "game/save/SettingsSystem.h"
#include "game/ui/ShareControl.h"
#include "game/ui/ShareNote.h"
#include "game/ui/StorePage.h"

namespace {

using game::ShareControl;

class ShareControlTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {}  // each test starts the engine it needs
  void Start(bool draws) {
    engine_.reset();  // one engine at a time
    data = testing_support::FreshFolder("share-control");
    engine::EngineConfig config;
    config.catalogRoot = testing_support::BuiltCatalog();
    config.dataFolder = data;
    config.deterministicLoads = true;
    config.device.screenSize = {108, 192};
    if (draws) config.renderBackend = engine::SdlRenderBackend::CreateOffscreen({108, 192});
    game::SingletonRegistry::ResetAll();
    game::SettingsSystem::UseStore(&store);
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    NewScene();
  }
  void TearDown() override {
    engine_.reset();
    game::SingletonRegistry::ResetAll();
    game::SettingsSystem::UseStore(nullptr);
  }
  // Runs a share and notes in which frames its two actions ran.
  void Share() {
    ShareControl::Share([this] { before.push_back(E().clock.FrameCount()); },
                        [this] { after.push_back(E().clock.FrameCount()); });
  }
  std::filesystem::path Photo() const { return data / ShareControl::SHARE_PHOTO_NAME; }

  std::filesystem::path data;
  engine::SettingsStore store;
  std::vector<long> before, after;
};

TEST_F(ShareControlTest, TheFrameAfterTheLogoIsCapturedAndShared) {
  Start(true);
  Share();
  Tick(8);
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(after.size(), 1u);
  // before, then a frame to remove the old picture, one to capture, then after.
  EXPECT_EQ(after[0] - before[0], 3);
  EXPECT_TRUE(std::filesystem::exists(Photo()));
  EXPECT_EQ(E().phone.SharedFiles(), std::vector<std::string>{Photo().string()});
  EXPECT_FALSE(ShareControl::Instance().IsSharing());
}

TEST_F(ShareControlTest, AShareAskedForWhileOneRunsIsIgnored) {
  Start(true);
  Share();
  Tick();
  Share();
  Tick(8);
  EXPECT_EQ(before.size(), 1u);
  EXPECT_EQ(E().phone.SharedFiles().size(), 1u);
}

// Without a renderer no screenshot comes: after a second nothing is shared, and the
// picture of an earlier share is not sent in its place.
TEST_F(ShareControlTest, AScreenshotThatDoesNotComeIsNotShared) {
  Start(false);
  std::ofstream(Photo()) << "last time's picture";
  engine::LogCapture log;
  Share();
  Tick(50);
  EXPECT_TRUE(ShareControl::Instance().IsSharing());
  Tick(30);
  EXPECT_FALSE(ShareControl::Instance().IsSharing());
  EXPECT_EQ(after.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(Photo()));
  EXPECT_TRUE(E().phone.SharedFiles().empty());
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ShareControlTest, TheNoteNamesWhereThePictureWent) {
  Start(true);
  game::SettingsSystem::SetNowLanguage(game::eLanguage::EN);
  engine::Async<game::LocalizationTable*> texts = game::ResourceStation::Instance().LoadJson<game::LocalizationTable>();
  game::ShareNote* note = game::BuildShareNote(*E().scenes.ActiveScene()->CreateRoot("Game"));
  Tick(2);
  ASSERT_TRUE(texts.IsDone());
  Share();
  Tick(8);
  ASSERT_TRUE(note->IsShown());
  EXPECT_EQ(note->Text(), "Picture saved: " + (data.filename() / ShareControl::SHARE_PHOTO_NAME).string());
  // It fades away by itself.
  Tick(int((game::ShareNote::kShownSeconds + game::ShareNote::kFadeSeconds) * 60) + 5);
  EXPECT_FALSE(note->IsShown());
}

struct StoreCase {
  const char* stored;  // the setting, or nullptr for none
  const char* url;     // nullptr: nothing opens
};

TEST_F(ShareControlTest, TheStorePageFollowsThePackageSetting) {
  const StoreCase cases[] = {
      {nullptr, "https://play.google.com/store/apps/details?id=com.featherloop.game"},
      {"org.example.birds", "https://play.google.com/store/apps/details?id=org.example.birds"},
      {"not a package", nullptr},
  };
  for (const StoreCase& c : cases) {
    Start(false);
    if (c.stored) store.SetString("StorePackage", c.stored);
    engine::LogCapture log;
    EXPECT_EQ(game::OpenStorePage(), c.url != nullptr);
    EXPECT_EQ(E().phone.OpenedUrls(), c.url ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(log.Errors().size(), c.url ? 0u : 1u);
    store.DeleteKey("StorePackage");
  }
}

}  // namespace
