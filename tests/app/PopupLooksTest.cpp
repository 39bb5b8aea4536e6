// Every popup of the kit in every language at several screen shapes, and with the larger
// text at all six, laid out in the real game: nothing lies off the screen, no text is
// larger than its rectangle (a text that would be is drawn smaller, never cut off; inside
// a scrolling list too), and the parts of a panel do not overlap.
// With FEATHERLOOP_POPUP_SHOTS set to a folder the popups are drawn by the software
// renderer and written there as pictures (docs/screenshots/ holds a set).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "../support/EngineFixture.h"
#include "app/GameInstance.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/core/Singleton.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupAdsProfit5X.h"
#include "game/ui/popups/PopupAdsUpgrade.h"
#include "game/ui/popups/PopupAlbum.h"
#include "game/ui/popups/PopupLevelUp.h"
#include "game/ui/popups/PopupLoading.h"
#include "game/ui/popups/PopupNewBird.h"
#include "game/ui/popups/PopupNewItem.h"
#include "game/ui/popups/PopupNoSpace.h"
#include "game/ui/popups/PopupOffline.h"
#include "game/ui/popups/PopupOption.h"
#include "game/ui/popups/PopupQuit.h"
#include "game/ui/popups/PopupRate.h"
#include "game/ui/popups/PopupSaveCode.h"
#include "game/ui/popups/PopupShare.h"
#include "game/ui/popups/PopupShop.h"
#include "game/ui/popups/PopupSpeedUp.h"

namespace {

struct Shape {
  const char* name;
  engine::Vec2i size;
};

struct LooksCase {
  const char* lang;
  Shape shape;
  bool largerText = false;  // the player's larger text, stored before the game starts
};

void PrintTo(const LooksCase& c, std::ostream* os) {
  *os << c.lang << " " << c.shape.name << (c.largerText ? " larger text" : "");
}

struct PopupUnderTest {
  const char* name;
  std::function<game::GUIBase*()> open;  // the templates are cached: opens at once
  int settleFrames = 45;                 // until its opening is over and its texts are in
};

template <class T>
game::GUIBase* OpenNow() {
  engine::Async<T*> popup = game::UIStation::Canvas<T>();
  if (!popup.IsDone()) return nullptr;
  popup.Value()->Show();
  return popup.Value();
}

// The new-bird popup with the longest names (Grey Crowned Crane, ホオジロカンムリヅル).
game::GUIBase* OpenNewBird() {
  engine::Async<game::PopupNewBird*> popup = game::UIStation::Canvas<game::PopupNewBird>();
  if (!popup.IsDone()) return nullptr;
  popup.Value()->Show("Bird1_37");
  return popup.Value();
}

// The rating prompt as it comes: the player's highest bird is a tall one.
game::GUIBase* OpenRate() {
  game::PlayerDataSystem::Instance().SetMaxBird("Bird1_37");
  return OpenNow<game::PopupRate>();
}

// A bird with a long name in every language.
game::GUIBase* OpenShare() {
  engine::Async<game::PopupShare*> popup = game::UIStation::Canvas<game::PopupShare>();
  if (!popup.IsDone()) return nullptr;
  popup.Value()->Show("Bird1_37");
  return popup.Value();
}

// The share popup as the shared picture shows it: the logo in place of the buttons.
game::GUIBase* OpenShareAsShot() {
  game::GUIBase* popup = OpenShare();
  if (!popup) return nullptr;
  for (const char* button : {"ButtonShare", "ButtonX"})
    popup->Object().Find("Group/" + std::string(button))->SetActive(false);
  popup->Object().Find("Group/Logo")->SetActive(true);
  return popup;
}

// The options of a build with the cheat switch on: the board cheat in the top left
// corner, shown as the debug mode shows it.
game::GUIBase* OpenOptionWithCheats() {
  game::GUIBase* popup = OpenNow<game::PopupOption>();
  if (popup) popup->Object().Find("Group/CloneAllDifferent")->SetActive(true);
  return popup;
}

// The level-up with a long reward, once its banner, emblem and buttons are all out.
game::GUIBase* OpenLevelUp() {
  engine::Async<game::PopupLevelUp*> popup = game::UIStation::Canvas<game::PopupLevelUp>();
  if (!popup.IsDone()) return nullptr;
  popup.Value()->Show(12, game::BigFloat::Parse("123456789012"));
  return popup.Value();
}

// The upgrade offer for a bird with a long name, its two birds taking turns.
game::GUIBase* OpenUpgrade() {
  engine::Async<game::PopupAdsUpgrade*> popup = game::UIStation::Canvas<game::PopupAdsUpgrade>();
  if (!popup.IsDone()) return nullptr;
  popup.Value()->Show("Bird1_36", nullptr, {});
  return popup.Value();
}

// The welcome back after a long time away: a large amount, the hours red at the limit.
game::GUIBase* OpenOffline() {
  engine::Async<game::PopupOffline*> popup = game::UIStation::Canvas<game::PopupOffline>();
  if (!popup.IsDone()) return nullptr;
  popup.Value()->Show(game::BigFloat::Parse("123456789012"), 1080);
  return popup.Value();
}

// A new decoration once its reveal is over.
game::GUIBase* OpenNewItem() {
  engine::Async<game::PopupNewItem*> popup = game::UIStation::Canvas<game::PopupNewItem>();
  if (!popup.IsDone()) return nullptr;
  popup.Value()->Show(game::Waterfall, true);
  return popup.Value();
}

// A pasted code's question: the save of a far player, with the longest bird name and a
// long amount.
game::GUIBase* OpenSaveCodePreview() {
  game::GUIBase* opened = OpenNow<game::PopupSaveCode>();
  auto* popup = static_cast<game::PopupSaveCode*>(opened);
  if (!popup) return nullptr;
  const std::string text =
      R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"123456789012345678901234","Level":118,"MaxBird":"Bird1_37"}}})";
  std::string error;
  engine::Engine::Current()->Clipboard().SetText(game::SaveCode::Make(text), error);
  popup->Paste();
  return popup;
}

const std::vector<PopupUnderTest>& Popups() {
  static const std::vector<PopupUnderTest> popups = {{"quit", OpenNow<game::PopupQuit>},
                                                     {"no_space", OpenNow<game::PopupNoSpace>},
                                                     {"loading", OpenNow<game::PopupLoading>},
                                                     {"ads_profit5x", OpenNow<game::PopupAdsProfit5X>},
                                                     {"speed_up", OpenNow<game::PopupSpeedUp>},
                                                     {"level_up", OpenLevelUp, 100},
                                                     {"offline", OpenOffline},
                                                     {"option", OpenNow<game::PopupOption>},
                                                     {"option_cheats", OpenOptionWithCheats},
                                                     {"share", OpenShare},
                                                     {"share_shot", OpenShareAsShot},
                                                     {"shop", OpenNow<game::PopupShop>},
                                                     {"ads_upgrade", OpenUpgrade},
                                                     // the fusion and the reveal take about 1.3 s
                                                     {"new_bird", OpenNewBird, 100},
                                                     {"rate", OpenRate, 90},
                                                     {"album", OpenNow<game::PopupAlbum>, 60},
                                                     {"new_item", OpenNewItem, 90},
                                                     {"save_code", OpenNow<game::PopupSaveCode>},
                                                     {"save_code_preview", OpenSaveCodePreview}};
  return popups;
}

// Inside a clipping list's content: drawn only where the list shows it, so it may lie
// beyond the screen while the list is scrolled elsewhere.
bool InClippedList(const engine::SceneObject& o) {
  for (const engine::SceneObject* p = o.Parent(); p; p = p->Parent())
    if (const auto* list = p->GetComponent<engine::ScrollList>(); list && list->clip && &o != p) return true;
  return false;
}

// The screen rectangle of an element (x, y of its top-left corner, y down).
engine::RectF ScreenRect(const engine::RectTransform& rt) {
  const engine::RectF r = rt.Rect();
  const engine::Affine2D m = rt.ScreenMatrix();
  const engine::Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Overlap(const engine::RectF& a, const engine::RectF& b) {
  return a.x + 1 < b.x + b.w && b.x + 1 < a.x + a.w && a.y + 1 < b.y + b.h && b.y + 1 < a.y + a.h;
}

class PopupLooksTest : public ::testing::TestWithParam<LooksCase> {
 protected:
  void SetUp() override {
    const char* shots = std::getenv("FEATHERLOOP_POPUP_SHOTS");
    shotFolder = shots ? shots : "";
    app::InstanceSetup setup;
    setup.options.headless = true;
    setup.options.seed = 3;
    setup.options.lang = GetParam().lang;
    setup.options.screen = GetParam().shape.size;
    setup.options.now = engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
    setup.catalog = testing_support::BuiltCatalog();
    setup.dataFolder = testing_support::FreshFolder(std::string("looks-") + GetParam().lang);
    if (GetParam().largerText) {
      engine::SettingsStore store((setup.dataFolder / "settings.db").string());
      ASSERT_TRUE(store.SetInt("LargerText", 1));
    }
    if (!shotFolder.empty()) setup.renderer = engine::SdlRenderBackend::CreateOffscreen(GetParam().shape.size);
    game = std::make_unique<app::GameInstance>(std::move(setup));
    for (int i = 0; i < 600 && !Started(); ++i) Tick();
    ASSERT_TRUE(Started());
  }
  void TearDown() override { game.reset(); }
  bool Started() const { return game::GameSystem::HasInstance() && game::GameSystem::Instance()->IsStarted(); }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) game->Engine().Tick(1.0 / 60);
  }

  // Every part on the screen; every text inside its rectangle; the panel's parts apart.
  void ExpectLaidOut(const game::GUIBase& popup, const std::string& where) {
    engine::Engine& e = game->Engine();
    const engine::Vec2i screen = e.render.ScreenSize();
    std::vector<engine::RectTransform*> parts;
    popup.Object().GetComponentsInChildren(parts);
    for (const engine::RectTransform* rt : parts) {
      if (!rt->Object().ActiveInHierarchy()) continue;
      const engine::RectF r = ScreenRect(*rt);
      const std::string name = where + " " + rt->Object().Name();
      if (auto* label = rt->Object().GetComponent<engine::Label>()) {
        const engine::Vec2 box = rt->Size();
        EXPECT_FALSE(label->text.empty()) << name << " has no text";
        label->FittedSize(e.render.Backend(), box);
        const engine::Vec2 text = label->Layout(e.render.Backend(), box.x).Size();
        EXPECT_LE(text.x, box.x + 0.5f) << name << " '" << label->text << "'";
        EXPECT_LE(text.y, box.y + 0.5f) << name << " '" << label->text << "'";
      }
      // Where a scrolling list's part lies is the list's to clip.
      if (InClippedList(rt->Object())) continue;
      EXPECT_GE(r.x, -1) << name;
      EXPECT_GE(r.y, -1) << name;
      EXPECT_LE(r.x + r.w, float(screen.x) + 1) << name;
      EXPECT_LE(r.y + r.h, float(screen.y) + 1) << name;
    }
    const engine::SceneObject* group = popup.Object().Find("Group");
    if (!group) return;
    // A hidden part (the share popup's logo, which only the shared picture shows) is not
    // drawn, so it may lie where a shown one does.
    const auto shown = [group](size_t i) {
      const engine::SceneObject* part = group->Child(i);
      return part->ActiveSelf() ? part->GetComponent<engine::RectTransform>() : nullptr;
    };
    for (size_t i = 0; i < group->ChildCount(); ++i)
      for (size_t j = i + 1; j < group->ChildCount(); ++j) {
        const auto* a = shown(i);
        const auto* b = shown(j);
        EXPECT_FALSE(a && b && Overlap(ScreenRect(*a), ScreenRect(*b)))
            << where << ": " << a->Object().Name() << " overlaps " << b->Object().Name();
      }
  }

  std::unique_ptr<app::GameInstance> game;
  std::string shotFolder;
};

TEST_P(PopupLooksTest, EveryPopupFitsTheScreenAndItsTexts) {
  for (const PopupUnderTest& p : Popups()) {
    game::GUIBase* popup = p.open();
    ASSERT_NE(popup, nullptr) << p.name;
    Tick(p.settleFrames);
    const std::string where = std::string(p.name) + " in " + GetParam().lang + " at " + GetParam().shape.name +
                              (GetParam().largerText ? " with larger text" : "");
    ExpectLaidOut(*popup, where);
    if (!shotFolder.empty()) {
      engine::PixelImage frame;
      std::string error;
      ASSERT_TRUE(game->Engine().render.Capture(frame));
      const std::string file = shotFolder + "/popup_" + p.name + (GetParam().largerText ? "_larger_" : "_") +
                               GetParam().lang + "_" + GetParam().shape.name + ".png";
      EXPECT_TRUE(engine::SavePng(frame, file, error)) << error;
    }
    popup->Hide();
    Tick();
  }
}

constexpr Shape kPhone{"1080x1920", {1080, 1920}};
constexpr Shape kTall{"1080x2340", {1080, 2340}};
constexpr Shape kTablet{"1536x2048", {1536, 2048}};
constexpr Shape kNarrow{"1080x2520", {1080, 2520}};
constexpr Shape kTablet16x10{"1200x1920", {1200, 1920}};
constexpr Shape kTall18x9{"1080x2160", {1080, 2160}};

std::string CaseName(const ::testing::TestParamInfo<LooksCase>& info) {
  std::string shape = info.param.shape.name;
  std::replace(shape.begin(), shape.end(), 'x', '_');
  return std::string(info.param.lang) + "_" + shape;
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupLooksTest,
                         ::testing::Values(LooksCase{"en_US", kPhone}, LooksCase{"zh_TW", kPhone},
                                           LooksCase{"zh_CN", kPhone}, LooksCase{"ja_JP", kPhone},
                                           LooksCase{"en_US", kTall}, LooksCase{"ja_JP", kTall},
                                           LooksCase{"zh_TW", kTablet}, LooksCase{"en_US", kNarrow},
                                           LooksCase{"zh_CN", kTablet16x10}, LooksCase{"ja_JP", kTall18x9}),
                         CaseName);

// Larger text in every language at every screen shape: the texts grow where their boxes
// have room and are drawn smaller than that where they would not fit.
std::vector<LooksCase> LargerTextCases() {
  std::vector<LooksCase> cases;
  for (const char* lang : {"en_US", "zh_TW", "zh_CN", "ja_JP"})
    for (const Shape& shape : {kTablet, kTablet16x10, kPhone, kTall18x9, kTall, kNarrow})
      cases.push_back({lang, shape, true});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(PopupsLargerText, PopupLooksTest, ::testing::ValuesIn(LargerTextCases()), CaseName);

}  // namespace
