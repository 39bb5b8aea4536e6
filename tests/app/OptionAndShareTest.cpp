// The options and the share popup in the real game, tapped as a player taps them: what
// is heard when the switches flip, what survives a restart, what the rate button leaves
// alone, how long a tapped bird stays lively, and what the shared picture shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../support/EngineFixture.h"
#include "app/GameInstance.h"
#include "app/harness/UiTarget.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/audio/MusicSystem.h"
#include "game/core/DebugMode.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameSystem.h"
#include "game/ui/ShareControl.h"
#include "game/ui/UIBirdLook.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupOption.h"
#include "game/ui/popups/PopupShare.h"

namespace {

using game::eUI;

class OptionAndShareTest : public ::testing::Test {
 protected:
  // A player past the tutorial (the option button shows), in both save slots.
  void SetUp() override {
    folder = testing_support::FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const auto save = engine::ReadWholeFile(std::string(FEATHERLOOP_TEST_DATA) + "/scenarios/saves/merge_chain.json");
    ASSERT_TRUE(save);
    engine::SettingsStore store((folder / "settings.db").string());
    ASSERT_TRUE(store.SetString("GameSave1", *save) && store.SetString("GameSave2", *save));
  }
  void TearDown() override { game.reset(); }

  // A new start on the same data folder, as the next launch of the game.
  void Launch(bool draws = false, bool cheats = false) {
    game.reset();
    app::InstanceSetup setup;
    setup.options.headless = true;
    setup.options.seed = 7;
    setup.options.lang = "en_US";
    setup.options.now = engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
    setup.options.dataDir = folder.string();
    setup.options.cheats = cheats;
    setup.catalog = testing_support::BuiltCatalog();
    setup.dataFolder = folder;
    if (draws) setup.renderer = engine::SdlRenderBackend::CreateOffscreen({1080, 1920});
    game = std::make_unique<app::GameInstance>(std::move(setup));
    for (int i = 0; i < 600 && !Started(); ++i) Tick();
    ASSERT_TRUE(Started());
  }
  static bool Started() { return game::GameSystem::HasInstance() && game::GameSystem::Instance()->IsStarted(); }
  engine::Engine& E() { return game->Engine(); }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) game->Engine().Tick(1.0 / 60);
  }
  // A tap on the middle of the tappable object at path, in one frame.
  void Press(const std::string& path) {
    engine::SceneObject* o = app::FindTappable(E().scenes, path);
    ASSERT_NE(o, nullptr) << path << " is not there to tap";
    const engine::Vec2 at = o->GetComponent<engine::RectTransform>()->ScreenCenter();
    E().input.PushPointer(engine::PointerAction::Down, 0, at);
    E().input.PushPointer(engine::PointerAction::Up, 0, at);
    Tick();
  }
  // The options through the HUD's button and the queue, scaled in.
  void OpenOptions() {
    Press("ButtonOption");
    Tick(40);
    ASSERT_TRUE(game::UIStation::IsOpen(eUI::Option));
  }
  int Heard(const std::string& clip) {
    const auto& played = dynamic_cast<engine::NullAudioBackend&>(E().Audio()).History();
    return int(std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
  }
  game::PopupOption* Options() { return game::UIStation::Canvas<game::PopupOption>().Value(); }
  game::PopupShare* OpenShare(const std::string& id) {
    engine::Async<game::PopupShare*> popup = game::UIStation::Canvas<game::PopupShare>();
    EXPECT_TRUE(popup.IsDone());
    popup.Value()->Show(id);
    Tick(40);
    return popup.Value();
  }

  std::filesystem::path folder;
  std::unique_ptr<app::GameInstance> game;
};

TEST_F(OptionAndShareTest, TheClickComesAfterTheSwitchSoMutingTheSoundIsSilent) {
  Launch();
  OpenOptions();
  const struct {
    const char* tap;
    bool musicMuted, soundMuted;  // after the tap
    bool clickHeard;
  } steps[] = {
      {"Sound", false, true, false},  // the sound goes off first: its own click is not heard
      {"Sound", false, false, true},  // on again, then the click
      {"BGM", true, false, true},    {"BGM", false, false, true},
      {"Sound", false, true, false}, {"BGM", true, true, false},  // no effects at all now
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.tap) + (s.clickHeard ? ", heard" : ", silent"));
    const int clicks = Heard("ButtonYes");
    Press(std::string("PopupOption/") + s.tap);
    EXPECT_EQ(game::SettingsSystem::IsMuteBGM(), s.musicMuted);
    EXPECT_EQ(game::SettingsSystem::IsMuteSound(), s.soundMuted);
    EXPECT_EQ(game::MusicSystem::Instance()->BGM->IsMuted(), s.musicMuted);
    EXPECT_EQ(game::MusicSystem::Instance()->Sound->IsMuted(), s.soundMuted);
    EXPECT_EQ(Heard("ButtonYes"), clicks + (s.clickHeard ? 1 : 0));
  }
}

TEST_F(OptionAndShareTest, TheMutesSurviveARestartAndTheSwitchesShowThem) {
  Launch();
  OpenOptions();
  Press("PopupOption/BGM");
  Press("PopupOption/Sound");
  Launch();
  EXPECT_TRUE(game::MusicSystem::Instance()->BGM->IsMuted());
  EXPECT_TRUE(game::MusicSystem::Instance()->Sound->IsMuted());
  EXPECT_TRUE(game::MusicSystem::Instance()->RandomSound->IsMuted());
  OpenOptions();
  EXPECT_EQ(Options()->BGM->sprite->name, "SwitchMusicOff");
  EXPECT_EQ(Options()->Sound->sprite->name, "SwitchSoundOff");
  // Switched on again, the music plays on from where the game had it.
  Press("PopupOption/BGM");
  EXPECT_FALSE(game::MusicSystem::Instance()->BGM->IsMuted());
  EXPECT_FALSE(game::MusicSystem::Instance()->BGM->CurrentClip().empty());
  EXPECT_EQ(Options()->BGM->sprite->name, "SwitchMusicOn");
}

// The sliders set how loud each channel plays, over the game's own levels, from the next
// sound on and again at the next start.
TEST_F(OptionAndShareTest, TheVolumesScaleWhatIsHeardAndSurviveARestart) {
  Launch();
  OpenOptions();
  const auto clickVolume = [this] {  // the sound switch off and on again: the click
    Press("PopupOption/Sound");
    Press("PopupOption/Sound");
    const auto& played = dynamic_cast<engine::NullAudioBackend&>(E().Audio()).History();
    const auto click =
        std::find_if(played.rbegin(), played.rend(), [](const auto& p) { return p.clip == "ButtonYes"; });
    return click == played.rend() ? -1.0f : click->volume;
  };
  const float full = clickVolume();
  ASSERT_GT(full, 0);
  Press("PopupOption/SliderMusic");  // the middle of the groove
  Press("PopupOption/SliderSound");
  ASSERT_EQ(game::SettingsSystem::MusicVolume(), 50);
  ASSERT_EQ(game::SettingsSystem::SoundVolume(), 50);
  EXPECT_FLOAT_EQ(game::MusicSystem::Instance()->BGM->Gain(), 0.5f);
  EXPECT_FLOAT_EQ(clickVolume(), full * 0.5f);
  Launch();
  EXPECT_FLOAT_EQ(game::MusicSystem::Instance()->BGM->Gain(), 0.5f);
  EXPECT_FLOAT_EQ(game::MusicSystem::Instance()->Sound->Gain(), 0.5f);
  EXPECT_FLOAT_EQ(game::MusicSystem::Instance()->RandomSound->Gain(), 0.5f);
  OpenOptions();
  EXPECT_EQ(Options()->SliderMusic->Value(), 50);
  EXPECT_EQ(Options()->TextSoundVolume->text, "50%");
  EXPECT_FLOAT_EQ(clickVolume(), full * 0.5f);
}

// At either end of its groove half the knob stands out past the groove's end: a finger on
// that half takes the knob too, instead of dragging the list under it.
TEST_F(OptionAndShareTest, AKnobAtTheEndOfItsGrooveIsDraggedFromItsOuterHalf) {
  Launch();
  OpenOptions();
  const struct {
    const char* name;
    engine::Slider* game::PopupOption::*slider;
    int (*stored)();
    float start, after;  // the value before the drag, and a quarter of the groove inwards
  } cases[] = {
      {"music at 100", &game::PopupOption::SliderMusic, &game::SettingsSystem::MusicVolume, 100, 75},
      {"sound at 0", &game::PopupOption::SliderSound, &game::SettingsSystem::SoundVolume, 0, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Slider* slider = Options()->*c.slider;
    slider->SetValue(c.start);
    Tick();
    const engine::Vec2 middle = slider->Object().GetComponent<engine::RectTransform>()->ScreenCenter();
    const engine::Vec2 knob = slider->handleRect->ScreenCenter();
    const engine::Vec2 halfGroove = knob - middle;  // the groove is 500 wide, the knob 96
    const engine::Vec2 grab = knob + halfGroove * (36.0f / 250);
    ASSERT_FALSE(slider->Object().GetComponent<engine::RectTransform>()->ContainsScreenPoint(grab))
        << "the finger is beyond the groove's end";
    E().input.PushPointer(engine::PointerAction::Down, 0, grab);
    Tick();
    for (int step = 1; step <= 6; ++step) {
      E().input.PushPointer(engine::PointerAction::Move, 0, grab + (knob - grab - halfGroove * 0.5f) * (step / 6.0f));
      Tick();
    }
    E().input.PushPointer(engine::PointerAction::Up, 0, knob - halfGroove * 0.5f);
    Tick();
    EXPECT_NEAR(slider->Value(), c.after, 1);
    EXPECT_EQ(c.stored(), int(slider->Value()));
  }
}

// The rating prompt comes at its milestones until the player has rated from it; the
// options' rate button only opens the store page and must not count as that.
TEST_F(OptionAndShareTest, TheRateButtonOpensTheStorePageAndLeavesTheRatingPromptDue) {
  Launch();
  OpenOptions();
  Press("PopupOption/ButtonRateUs");
  ASSERT_EQ(E().phone.OpenedUrls().size(), 1u);
  EXPECT_NE(E().phone.OpenedUrls()[0].find("com.featherloop.game"), std::string::npos);
  EXPECT_FALSE(game::SettingsSystem::IsRate());
  EXPECT_FALSE(game::SettingsSystem::Store().HasKey("IsRate"));
  EXPECT_TRUE(game::UIStation::IsOpen(eUI::Option));
  // Closed, it gives its place in the queue back.
  Press("PopupOption/ButtonClose");
  EXPECT_FALSE(game::UIStation::IsOpen(eUI::Option));
  EXPECT_TRUE(game::UIStation::Instance()->uiLineUp->Queued().empty());
}

// The board cheat is a developer's: a player's options never show it.
TEST_F(OptionAndShareTest, TheBoardCheatShowsOnlyWithTheCheatSwitchOn) {
  Launch();
  OpenOptions();
  EXPECT_EQ(app::FindTappable(E().scenes, "PopupOption/CloneAllDifferent"), nullptr);
  Press("PopupOption/ButtonClose");
  OpenOptions();
  EXPECT_EQ(app::FindTappable(E().scenes, "PopupOption/CloneAllDifferent"), nullptr);
  if (!game::DebugMode::CheatsBuilt()) GTEST_SKIP() << "this build has no cheats";
  Launch(false, true);
  OpenOptions();
  EXPECT_NE(app::FindTappable(E().scenes, "PopupOption/CloneAllDifferent"), nullptr);
  EXPECT_EQ(E().scenes.FindObject("CanvasMain")->Find("CanvasTopRight/CloneAllDifferent"), nullptr)
      << "it is no HUD button";
}

TEST_F(OptionAndShareTest, QuickTapsOnThePhotoKeepTheBirdLivelyUntilHalfASecondAfterTheLast) {
  Launch();
  game::PopupShare* share = OpenShare("Bird1_3");
  ASSERT_NE(share->Bird(), nullptr);
  EXPECT_EQ(share->TextBirdName->text, "Duck");
  EXPECT_EQ(share->Photo->sprite->name, "Photo1_3");
  const int calls = Heard("BirdDrag_Duck_1") + Heard("BirdDrag_Duck_2");
  Press("PopupShare/Photo");
  EXPECT_FLOAT_EQ(share->Bird()->Speed(), 2);
  Tick(18);  // 0.3 s
  Press("PopupShare/Photo");
  Tick(24);  // 0.4 s after the second tap, 0.7 s after the first
  EXPECT_FLOAT_EQ(share->Bird()->Speed(), 2);
  Tick(7);  // past half a second after the second tap
  EXPECT_FLOAT_EQ(share->Bird()->Speed(), 1);
  EXPECT_EQ(Heard("BirdDrag_Duck_1") + Heard("BirdDrag_Duck_2"), calls + 2);
}

// A bird given back while lively comes out of the pool at its own pace for the next one.
TEST_F(OptionAndShareTest, TheNextBirdShownStartsAtItsOwnPace) {
  Launch();
  game::PopupShare* share = OpenShare("Bird1_3");
  Press("PopupShare/Photo");
  Press("PopupShare/ButtonX");
  EXPECT_FALSE(game::UIStation::IsOpen(eUI::Share));
  EXPECT_EQ(share->Bird(), nullptr);
  share = OpenShare("Bird1_8");
  ASSERT_NE(share->Bird(), nullptr);
  EXPECT_FLOAT_EQ(share->Bird()->Speed(), 1);
  EXPECT_EQ(share->TextBirdName->text, "Parrot");
  EXPECT_EQ(share->Bird()->layers[0]->sprite->name, "Bird1_8_Back");
}

TEST_F(OptionAndShareTest, TheSharedPictureShowsTheLogoAndNoneOfTheButtons) {
  Launch(true);
  game::PopupShare* share = OpenShare("Bird1_9");
  const std::filesystem::path photo = game::ShareControl::PHOTO_PATH_NAME();
  Press("PopupShare/ButtonShare");
  int frames = 0;
  for (; frames < 10 && !std::filesystem::exists(photo); ++frames) Tick();
  ASSERT_TRUE(std::filesystem::exists(photo));
  // The frame just written is the shot.
  EXPECT_TRUE(share->logo->ActiveInHierarchy());
  EXPECT_FALSE(share->ButtonShare->Object().ActiveInHierarchy());
  EXPECT_FALSE(share->ButtonX->Object().ActiveInHierarchy());
  Tick(3);
  EXPECT_FALSE(share->logo->ActiveInHierarchy());
  EXPECT_TRUE(share->ButtonShare->Object().ActiveInHierarchy());
  EXPECT_TRUE(share->ButtonX->Object().ActiveInHierarchy());
  ASSERT_EQ(E().phone.SharedFiles().size(), 1u);
  EXPECT_EQ(E().phone.SharedFiles()[0], photo.string());
  EXPECT_TRUE(game::UIStation::IsOpen(eUI::Share));
}

}  // namespace
