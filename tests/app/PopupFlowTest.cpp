// The popups through the harness where the state dump cannot follow them: leaving the
// game from the quit question runs the save on quit, as closing the window does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/GameInstance.h"
#include "app/harness/Harness.h"
#include "engine/storage/SettingsStore.h"
#include "game/scene/GameSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupLoading.h"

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

}  // namespace
