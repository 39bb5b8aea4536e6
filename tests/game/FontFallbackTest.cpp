/*
 * Runs the game's real font and text loading, one engine tick at a time, and checks which font
 * face stands in for glyphs the main font lacks. The language is set first, then the font is
 * loaded and passed through WithLanguageFallback, and a text layout shows which font each piece of
 * a string ends up with. The singletons and the settings store behind SettingsSystem are shared
 * state, so the fixture resets and reattaches them around every test.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "game/core/Singleton.h"
#include "game/localization/FontFallback.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"
#include "game/save/SettingsSystem.h"

namespace {

using namespace game;

// The built catalog's fonts and text table, in each of the four languages.
class FontFallbackTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SingletonRegistry::ResetAll();
    SettingsSystem::UseStore(&store);
  }
  // The singletons are reset while the engine still exists, and the store is detached last, before
  // the member it points to is destroyed.
  void TearDown() override {
    SingletonRegistry::ResetAll();
    engine_.reset();
    SettingsSystem::UseStore(nullptr);
  }
  // Ticks at most ten frames for a load to finish. One still pending fails the test and yields an
  // empty T, a null pointer for the loads here, which the callers' ASSERT_NE then stops on.
  template <class T>
  T Await(engine::Async<T> a) {
    for (int i = 0; i < 10 && a.IsPending(); ++i) Tick();
    EXPECT_TRUE(a.IsDone());
    return a.IsDone() ? a.Value() : T{};
  }
  // As the preload leaves it: the fonts at their first face, cached.
  std::shared_ptr<engine::FontAsset> NumberFont() {
    engine::Async<void> preload = ResourceStation::Instance().PreloadAssets<engine::FontAsset>(eBundle::Font);
    for (int i = 0; i < 10 && preload.IsPending(); ++i) Tick();
    EXPECT_TRUE(preload.IsDone());
    return Await(
        ResourceStation::Instance().LoadAsset<engine::FontAsset>(eBundle::Font, LocalizationTable::FontNum, ".ttf"));
  }
  engine::SettingsStore store;
};

// The income label ("12.5K/秒") is in the number font, which has no CJK glyphs: it falls
// back to the collection's face of the language.
TEST_F(FontFallbackTest, TheNumberFontFallsBackToTheLanguagesCjkFace) {
  // ZH_TW and JP expect the same font name and differ only in the face, 3 against 0, so the name
  // alone would not tell them apart.
  struct Case {
    eLanguage language;
    const char* font;
    int face;
  };
  const Case cases[] = {{eLanguage::ZH_TW, "GenJyuuGothic-P-Bold", 3},
                        {eLanguage::ZH_CH, "FZHei", 2},
                        {eLanguage::JP, "GenJyuuGothic-P-Bold", 0},
                        {eLanguage::EN, "GenJyuuGothic-P-Bold", 0}};
  for (const Case& c : cases) {
    // Every row starts from fresh singletons, so nothing kept for the previous language can decide
    // this one's fallback.
    SingletonRegistry::ResetAll();
    SettingsSystem::SetNowLanguage(c.language);
    engine::LogCapture log;
    std::shared_ptr<engine::FontAsset> font = Await(WithLanguageFallback(NumberFont()));
    ASSERT_NE(font, nullptr);
    const engine::FontAsset* fallback = font->Fallback();
    ASSERT_NE(fallback, nullptr) << int(c.language);
    EXPECT_EQ(fallback->Name(), c.font) << int(c.language);
    EXPECT_EQ(fallback->FaceIndex(), c.face) << int(c.language);

    LocalizationTable* texts = Await(ResourceStation::Instance().LoadJson<LocalizationTable>());
    ASSERT_NE(texts, nullptr);
    engine::TextStyle style;
    style.font = font;
    engine::TextLayout layout;
    const std::string income = "12.5K/" + texts->LocalizationText("Second");
    layout.Update(income, style, E().render.Backend());
    // A text of two fonts is cut into pieces: "12.5K/" stays in the number font and the CJK unit
    // goes to the fallback. Where the unit is a plain "s" the whole string is one piece in the
    // number font.
    for (const auto& piece : layout.Pieces())
      EXPECT_EQ(piece.font, piece.text == "12.5K/" || piece.text == "12.5K/s" ? font.get() : fallback)
          << income << ": " << piece.text;
    EXPECT_TRUE(log.Errors().empty()) << testing::PrintToString(log.Errors());
  }
}

TEST_F(FontFallbackTest, ACjkFontIsLeftAsItIs) {
  SettingsSystem::SetNowLanguage(eLanguage::ZH_TW);
  Await(ResourceStation::Instance().LoadJson<LocalizationTable>());  // takes the language
  std::shared_ptr<engine::FontAsset> cjk = Await(
      ResourceStation::Instance().LoadFont(LocalizationTable::DefaultFont(), LocalizationTable::DefaultFontFace()));
  ASSERT_NE(cjk, nullptr);
  EXPECT_EQ(Await(WithLanguageFallback(cjk))->Fallback(), nullptr) << cjk->Name();
}

}  // namespace
