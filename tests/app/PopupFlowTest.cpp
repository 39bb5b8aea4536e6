// The popups through the harness where the state dump cannot follow them: leaving the
// game from the quit question runs the save on quit, as closing the window does.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/GameInstance.h"
#include "app/harness/Harness.h"
#include "engine/render/PixelImage.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/GameSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupLoading.h"
#include "game/ui/popups/PopupNewBird.h"

namespace {

using game::eUI;

app::Options FromTheMergeChain(const std::string& name) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder(name).string();
  o.seed = 7;
  o.lang = "en_US";
  o.now = engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
  o.save = std::string(FEATHERLOOP_TEST_DATA) + "/scenarios/saves/merge_chain.json";
  return o;
}

// The close time the save holds, or "" when it holds none.
std::string SavedCloseTime(const app::Options& o) {
  engine::SettingsStore store(o.dataDir + "/settings.db");
  const auto save = nlohmann::json::parse(store.GetString("GameSave1"), nullptr, false);
  return save.is_object() && save.contains("CloseAppTime") ? save["CloseAppTime"].get<std::string>() : "";
}

struct LeaveCase {
  const char* name;
  const char* answer;  // the button pressed on the quit question
  bool saved;          // the save on quit ran
  const char* rest;    // a line that must never run once the game has ended
};

TEST(PopupFlowTest, LeavingFromTheQuitQuestionSavesAndEndsTheRun) {
  const LeaveCase cases[] = {
      {"leave", "PopupQuit/ButtonQuit", true, "expect frame == -1\n"},
      {"stay", "PopupQuit/ButtonClose", false, ""},
  };
  for (const LeaveCase& c : cases) {
    const app::Options o = FromTheMergeChain(std::string("quit-") + c.name);
    const std::string before = SavedCloseTime(o);
    const int status = app::Harness(o).RunText(std::string("until started == true 5\nback\nframes 2\npress ") +
                                               c.answer + "\nframes 2\n" + c.rest);
    EXPECT_EQ(status, 0) << c.name;
    const std::string after = SavedCloseTime(o);
    if (c.saved) {
      EXPECT_EQ(after.rfind("2026-12-23T09:00:0", 0), 0u) << c.name << ": " << after;
    } else {
      EXPECT_EQ(after, before) << c.name;
    }
  }
}

// The loading overlay waits for an ad: the back key neither closes it nor asks to quit.
TEST(PopupFlowTest, TheLoadingOverlayIgnoresTheBackKey) {
  app::InstanceSetup setup;
  setup.options = FromTheMergeChain("loading-back");
  setup.catalog = testing_support::BuiltCatalog();
  setup.dataFolder = setup.options.dataDir;
  app::GameInstance game(std::move(setup));
  engine::Engine& e = game.Engine();
  for (int i = 0; i < 600 && !(game::GameSystem::HasInstance() && game::GameSystem::Instance()->IsStarted()); ++i)
    e.Tick(1.0 / 60);
  engine::Async<game::PopupLoading*> loading = game::UIStation::Canvas<game::PopupLoading>();
  ASSERT_TRUE(loading.IsDone());
  loading.Value()->Show();
  for (int i = 0; i < 3; ++i) {
    e.input.PushBack();
    e.Tick(1.0 / 60);
  }
  EXPECT_TRUE(game::UIStation::IsOpen(eUI::Loading));
  EXPECT_FALSE(game::UIStation::IsOpen(eUI::Quit));
  game::UIStation::Hide(eUI::Loading);
  EXPECT_FALSE(game::UIStation::IsOpen(eUI::Loading));
  e.input.PushBack();
  e.Tick(1.0 / 60);
  EXPECT_TRUE(game::UIStation::IsOpen(eUI::Quit));
}

engine::PixelImage ReadPicture(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::PixelImage image;
  std::string error;
  EXPECT_TRUE(engine::DecodeImage(bytes.data(), bytes.size(), image, error)) << path << ": " << error;
  return image;
}

// How much of the element's box on the screen has (about) that colour.
double ShareOfColour(const engine::PixelImage& image, const engine::RectTransform& element, engine::Color c) {
  const engine::RectF r = element.Rect();
  const engine::Affine2D m = element.ScreenMatrix();
  const engine::Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
  int inside = 0, total = 0;
  for (int y = int(std::min(a.y, b.y)); y < int(std::max(a.y, b.y)); ++y)
    for (int x = int(std::min(a.x, b.x)); x < int(std::max(a.x, b.x)); ++x) {
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      const uint8_t* p = image.At(x, y);
      const auto near = [](uint8_t v, float want) { return std::abs(int(v) - int(want * 255)) < 40; };
      inside += near(p[0], c.r) && near(p[1], c.g) && near(p[2], c.b);
      ++total;
    }
  return total ? double(inside) / total : 0;
}

// The shared picture of a new bird carries the game's logo where the share and close
// buttons were: none of the popup's buttons is on it, while the screen showed both just
// before.
TEST(PopupFlowTest, TheSharedNewBirdShowsNoButtons) {
  app::Options o = FromTheMergeChain("share-new-bird");
  o.render = true;
  o.screen = {540, 960};
  o.screenGiven = true;
  app::Harness harness(o);
  ASSERT_EQ(harness.RunText("until started == true 5\ndrag_place 0 1\nwait 0.6\ndrag_place 1 2\n"
                            "until popups.open contains \"NewBird\" 1\nwait 1.2\nscreenshot before.png\n"
                            "press PopupNewBird/ButtonShare\nuntil platform.shared.length == 1 2\n"),
            0);
  game::PopupNewBird* popup =
      static_cast<game::PopupNewBird*>(game::UIStation::Instance()->collection.at(eUI::NewBird));
  const auto& share = *popup->ButtonShare->Object().GetComponent<engine::RectTransform>();
  const auto& close = *popup->ButtonX->Object().GetComponent<engine::RectTransform>();
  const engine::Color yellow = engine::Color::Rgba8(255, 195, 59), red = engine::Color::Rgba8(232, 70, 90);
  const engine::PixelImage before = ReadPicture(std::filesystem::path(o.dataDir) / "before.png");
  const engine::PixelImage shared = ReadPicture(std::filesystem::path(o.dataDir) / "ScreenShot.png");
  ASSERT_EQ(shared.width, 540);
  EXPECT_GT(ShareOfColour(before, share, yellow), 0.3);
  EXPECT_GT(ShareOfColour(before, close, red), 0.3);
  EXPECT_LT(ShareOfColour(shared, share, yellow), 0.02);
  EXPECT_LT(ShareOfColour(shared, close, red), 0.02);
}

}  // namespace
