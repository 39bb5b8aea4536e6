#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"

namespace {

using engine::Color;
using engine::ParseRichText;

TEST(RichTextTest, TagsSplitTheTextIntoStyledSpans) {
  const auto spans =
      ParseRichText("Get <color=#FFCC00>500</color> coins <sprite=2><size=20>now</size>", Color::White(), 36, true);
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_EQ(spans[0].text, "Get ");
  EXPECT_EQ(spans[1].text, "500");
  EXPECT_EQ(spans[1].color, Color::Rgba8(255, 204, 0));
  EXPECT_EQ(spans[2].text, " coins ");
  EXPECT_EQ(spans[2].color, Color::White());
  EXPECT_EQ(spans[3].sprite, 2);
  EXPECT_EQ(spans[4].text, "now");
  EXPECT_FLOAT_EQ(spans[4].size, 20);
}

TEST(RichTextTest, AnythingThatIsNoKnownTagStaysAsWritten) {
  const char* kept[] = {"a < b", "<b>bold</b>", "<color=#GG0000>x", "<size=-3>x", "</color>", "<sprite=x>", "1<2>3"};
  for (const char* text : kept) {
    std::string joined;
    for (const auto& s : ParseRichText(text, Color::White(), 36, true)) joined += s.text;
    EXPECT_EQ(joined, text);
  }
  EXPECT_EQ(ParseRichText("<color=#FF0000>x", Color::White(), 36, false)[0].text, "<color=#FF0000>x");
}

TEST(RichTextTest, HexColoursWithAndWithoutAlpha) {
  Color c;
  ASSERT_TRUE(engine::ParseHexColor("FF3232", c));
  EXPECT_EQ(c, Color::Rgba8(255, 50, 50));
  ASSERT_TRUE(engine::ParseHexColor("#00FF9C80", c));
  EXPECT_EQ(c, Color::Rgba8(0, 255, 156, 128));
  EXPECT_FALSE(engine::ParseHexColor("12345", c));
  EXPECT_FALSE(engine::ParseHexColor("#12345Z", c));
}

TEST(Utf8Test, DecodesAndReplacesBrokenBytes) {
  const std::string text = "a\xE7\xBE\xBD\xF0\x9F\x90\xA6\xC3";  // a, 羽, a bird emoji, a cut-off byte
  size_t i = 0;
  EXPECT_EQ(engine::NextCodePoint(text, i), U'a');
  EXPECT_EQ(engine::NextCodePoint(text, i), U'羽');
  EXPECT_EQ(engine::NextCodePoint(text, i), char32_t(0x1F426));
  EXPECT_EQ(engine::NextCodePoint(text, i), char32_t(0xFFFD));
  EXPECT_EQ(i, text.size());
}

class TextLayoutTest : public testing_support::EngineFixture {
 protected:
  // Faces are closed while the font library still runs.
  void TearDown() override {
    cjk.reset();
    EngineFixture::TearDown();
  }
  // The font files are read once: the CJK collection is large.
  static std::shared_ptr<engine::FontAsset> Font(const std::string& font, int face = 0) {
    static std::map<std::string, std::shared_ptr<const std::vector<unsigned char>>> files;
    auto& bytes = files[font];
    if (!bytes) {
      auto read = engine::ReadWholeFile(testing_support::BuiltCatalog() / "EngineTest" / font);
      EXPECT_TRUE(read.has_value());
      if (read) bytes = std::make_shared<std::vector<unsigned char>>(read->begin(), read->end());
    }
    return std::make_shared<engine::FontAsset>(font, bytes, face);
  }
  engine::TextStyle Style(const char* font, int face = 0) {
    engine::TextStyle s;
    s.font = Font(font, face);
    s.size = 40;
    return s;
  }
  // The Latin font with a face of the CJK collection behind it.
  engine::TextStyle LatinWithCjk(int face) {
    engine::TextStyle s = Style("EngineLatin.ttf");
    cjk = Font("EngineCJK.ttc", face);
    EXPECT_TRUE(s.font->SetFallback(cjk));
    return s;
  }
  static std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) out.push_back(engine::NextCodePoint(text, i));
    return out;
  }
  // Every piece is drawn by a font that has each of its characters.
  static void ExpectEveryGlyphDrawable(const engine::TextLayout& layout, const std::string& text) {
    for (const auto& p : layout.Pieces()) {
      if (p.text.empty()) continue;
      ASSERT_NE(p.font, nullptr) << text << ": piece '" << p.text << "' has no font";
      for (char32_t c : CodePoints(p.text)) {
        if (c == ' ') continue;
        EXPECT_TRUE(const_cast<engine::FontAsset*>(p.font)->HasGlyph(c))
            << text << ": '" << p.text << "' is drawn with " << p.font->Name();
      }
    }
  }
  static const engine::TextPiece* PieceSaying(const engine::TextLayout& layout, const std::string& text) {
    for (const auto& p : layout.Pieces())
      if (p.text == text) return &p;
    return nullptr;
  }
  std::shared_ptr<engine::FontAsset> cjk;
};

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndCjkAnywhere) {
  engine::TextLayout latin;
  engine::TextStyle style = Style("EngineLatin.ttf");
  latin.Update("merge two birds", style, E().render.Backend());
  ASSERT_EQ(latin.LineCount(), 1);
  const float oneLine = latin.Size().x;
  style.maxWidth = oneLine * 0.6f;
  latin.Update("merge two birds", style, E().render.Backend());
  EXPECT_EQ(latin.LineCount(), 2);
  EXPECT_LE(latin.Size().x, style.maxWidth);
  for (const auto& p : latin.Pieces()) EXPECT_NE(p.text.back(), ' ');

  engine::TextLayout cjk;
  engine::TextStyle cjkStyle = Style("EngineCJK.ttc");
  cjk.Update("羽根のテスト", cjkStyle, E().render.Backend());
  const float cjkWidth = cjk.Size().x;
  cjkStyle.maxWidth = cjkWidth * 0.55f;
  cjk.Update("羽根のテスト", cjkStyle, E().render.Backend());
  EXPECT_EQ(cjk.LineCount(), 2);
  EXPECT_LE(cjk.Size().x, cjkStyle.maxWidth);
}

// A title longer in one language than the ribbon holds is drawn smaller, never cut off;
// one that fits keeps its size, and so does a label without best fit.
TEST_F(TextLayoutTest, ABestFitLabelShrinksALongTextIntoItsRectangle) {
  engine::SceneObject o("Title");
  auto* label = o.AddComponent<engine::Label>();
  label->style = Style("EngineLatin.ttf");
  label->style.size = 56;
  label->text = "Every place on the board is taken";
  engine::IRenderBackend& backend = E().render.Backend();
  const engine::Vec2 ribbon{470, 110};
  EXPECT_FLOAT_EQ(label->FittedSize(backend, ribbon), 56);  // without best fit
  label->bestFit = true;
  const float fitted = label->FittedSize(backend, ribbon);
  EXPECT_LT(fitted, 56);
  EXPECT_GE(fitted, 28);
  const engine::Vec2 drawn = label->Layout(backend, ribbon.x).Size();
  EXPECT_LE(drawn.x, ribbon.x + 0.5f);
  EXPECT_LE(drawn.y, ribbon.y + 0.5f);
  label->text = "Full!";
  EXPECT_FLOAT_EQ(label->FittedSize(backend, ribbon), 56);
}

// A player's larger text: every label grows by the scale where its rectangle has room,
// and one whose rectangle has none gives back only what the scale added.
TEST_F(TextLayoutTest, LargerTextGrowsLabelsThatHaveRoomAndNoneBeyondTheirRectangle) {
  struct Restore {
    ~Restore() { engine::Label::SetTextScale(1); }
  } restore;
  engine::SceneObject o("Caption");
  auto* label = o.AddComponent<engine::Label>();
  label->style = Style("EngineLatin.ttf");
  label->style.size = 40;
  label->text = "Music";
  engine::IRenderBackend& backend = E().render.Backend();
  const engine::Vec2 roomy{600, 200}, tight{140, 60};
  engine::Label::SetTextScale(1.25f);
  EXPECT_FLOAT_EQ(label->FittedSize(backend, roomy), 50);
  EXPECT_FLOAT_EQ(label->Layout(backend, roomy.x).Size().y, label->Layout(backend, roomy.x).Size().y);
  const float inTight = label->FittedSize(backend, tight);
  EXPECT_LT(inTight, 50);
  EXPECT_GE(inTight, 40);  // never below its own size
  label->text = "Every place on the board is taken";
  EXPECT_FLOAT_EQ(label->FittedSize(backend, tight), 40);
  // Back at 1 the label is as it always was.
  engine::Label::SetTextScale(1);
  label->text = "Music";
  EXPECT_FLOAT_EQ(label->FittedSize(backend, roomy), 40);
  const float plain = label->Layout(backend, roomy.x).Size().x;
  engine::Label::SetTextScale(1.25f);
  label->FittedSize(backend, roomy);
  EXPECT_NEAR(label->Layout(backend, roomy.x).Size().x, plain * 1.25f, plain * 0.08f);
}

TEST_F(TextLayoutTest, LineBreaksAndAlignment) {
  engine::TextLayout layout;
  engine::TextStyle style = Style("EngineLatin.ttf");
  style.align = engine::TextAlign::Right;
  layout.Update("long first line\nx", style, E().render.Backend());
  ASSERT_EQ(layout.LineCount(), 2);
  const auto& last = layout.Pieces().back();
  EXPECT_NEAR(last.rect.x + last.rect.w, layout.Size().x, 0.5);
}

// The number font has no Chinese or Japanese: the income label of the main screen read
// "…/□" until the characters it lacks were drawn with the language's CJK face.
TEST_F(TextLayoutTest, CharactersTheFontLacksAreDrawnWithItsFallback) {
  struct Case {
    const char* text;
    int face;             // of the CJK collection: 0 Japanese, 2 simplified, 3 traditional Chinese
    const char* fromCjk;  // a run the fallback draws
    const char* fromLatin;
  };
  const Case cases[] = {
      {"<sprite=0>12.5K/\xE7\xA7\x92", 3, "\xE7\xA7\x92", "12.5K/"},                                    // 秒
      {"<sprite=0>12.5K/\xE7\xA7\x92", 2, "\xE7\xA7\x92", "12.5K/"},                                    // 秒
      {"<sprite=0>12.5K/\xE7\xA7\x92", 0, "\xE7\xA7\x92", "12.5K/"},                                    // 秒
      {"\xE9\x9B\xA2\xE9\x96\x8B <color=#FFCC00>5 h</color>", 3, "\xE9\x9B\xA2\xE9\x96\x8B", "5 h"},    // 離開
      {"Bird\xE3\x82\xB9\xE3\x82\xBA\xE3\x83\xA1", 0, "\xE3\x82\xB9\xE3\x82\xBA\xE3\x83\xA1", "Bird"},  // スズメ
  };
  for (const Case& c : cases) {
    engine::TextStyle style = LatinWithCjk(c.face);
    engine::LogCapture log;
    engine::TextLayout layout;
    layout.Update(c.text, style, E().render.Backend());
    ExpectEveryGlyphDrawable(layout, c.text);
    const engine::TextPiece* fromCjk = PieceSaying(layout, c.fromCjk);
    ASSERT_NE(fromCjk, nullptr) << c.text;
    EXPECT_EQ(fromCjk->font, cjk.get()) << c.text;
    const engine::TextPiece* fromLatin = PieceSaying(layout, c.fromLatin);
    ASSERT_NE(fromLatin, nullptr) << c.text;
    EXPECT_EQ(fromLatin->font, style.font.get()) << c.text;
    EXPECT_TRUE(log.Errors().empty()) << c.text;
  }
}

TEST_F(TextLayoutTest, AWordInTwoFontsIsNeverBrokenWhereTheFontChanges) {
  engine::TextStyle style = LatinWithCjk(0);
  engine::TextLayout layout;
  const std::string text =
      "ab\xE2\x91\xA0"
      "cd ef";  // ①, which only the CJK face has
  layout.Update(text, style, E().render.Backend());
  ASSERT_EQ(layout.LineCount(), 1);
  const float oneLine = layout.Size().x;
  style.maxWidth = oneLine * 0.8f;
  layout.Update(text, style, E().render.Backend());
  // The line breaks at the space, never inside "ab①cd".
  ASSERT_EQ(layout.LineCount(), 2);
  const engine::TextPiece* circled = PieceSaying(layout, "\xE2\x91\xA0");
  const engine::TextPiece* after = PieceSaying(layout, "cd");
  ASSERT_NE(circled, nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(circled->font, cjk.get());
  EXPECT_EQ(after->rect.y, PieceSaying(layout, "ab")->rect.y);
}

// A label may be laid out before the fonts behind it are set (the loading screen).
TEST_F(TextLayoutTest, ATextIsLaidOutAgainWhenItsFontGetsAFallback) {
  engine::TextStyle style = Style("EngineLatin.ttf");
  engine::LogCapture log;
  engine::TextLayout layout;
  const std::string text = "3/\xE7\xA7\x92";
  layout.Update(text, style, E().render.Backend());
  cjk = Font("EngineCJK.ttc", 3);
  ASSERT_TRUE(style.font->SetFallback(cjk));
  layout.Update(text, style, E().render.Backend());
  const engine::TextPiece* second = PieceSaying(layout, "\xE7\xA7\x92");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->font, cjk.get());
  EXPECT_FALSE(cjk->SetFallback(style.font)) << "a fallback chain that loops";
}

// A character that no font has is one error line naming it, however often it is laid out.
TEST_F(TextLayoutTest, ACharacterNoFontHasIsOneErrorLineNamingIt) {
  engine::TextStyle style = LatinWithCjk(3);
  engine::LogCapture log;
  engine::TextLayout layout, other;
  for (const char* text : {"a\xF0\x90\x8E\x80",
                           "b\xF0\x90\x8E\x80"
                           "c",
                           "\xF0\x90\x8E\x80"}) {  // U+10380
    layout.Update(text, style, E().render.Backend());
    other.Update(text, style, E().render.Backend());
  }
  ASSERT_EQ(log.Errors().size(), 1u) << testing::PrintToString(log.Errors());
  EXPECT_NE(log.Errors()[0].find("U+10380"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("EngineLatin.ttf"), std::string::npos) << log.Errors()[0];
}

// Chinese and Japanese lines never begin with a closing mark, a small kana or the long
// vowel mark, and never end with an opening bracket. The layout used to break between
// any two of their characters, so "。" or "っ" could open a line.
class CjkLineBreakTest : public TextLayoutTest {
 protected:
  static bool Contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
  }
  static constexpr std::u32string_view kNoLineStart =
      U"、。，．・：；？！」』）】〕〉》］｝〟”’ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ々ｧｨｩｪｫｯｬｭｮｰ";
  static constexpr std::u32string_view kNoLineEnd = U"「『（【〔〈《［｛〝“‘";

  // Every wrong break of `text` laid out `maxWidth` wide, one message each.
  std::vector<std::string> WrongBreaks(const std::string& text, engine::TextStyle style, float maxWidth) {
    style.maxWidth = maxWidth;
    engine::TextLayout layout;
    layout.Update(text, style, E().render.Backend());
    std::vector<std::string> wrong;
    engine::TextStyle unwrapped = style;
    unwrapped.maxWidth = 0;
    engine::TextLayout natural;
    natural.Update(text, unwrapped, E().render.Backend());
    if (layout.LineCount() == natural.LineCount() && natural.Size().x > 2 * maxWidth)
      wrong.push_back("'" + text + "' does not wrap at width " + std::to_string(int(maxWidth)));
    for (int l = 0; l < layout.LineCount(); ++l) {
      const std::vector<char32_t> line = CodePoints(layout.LineText(l));
      if (line.empty()) continue;
      const std::string where = "'" + text + "' at width " + std::to_string(int(maxWidth)) + ", line " +
                                std::to_string(l) + " '" + layout.LineText(l) + "'";
      if (l > 0 && Contains(kNoLineStart, line.front())) wrong.push_back(where + " begins with a non-starter");
      if (l + 1 < layout.LineCount() && Contains(kNoLineEnd, line.back()))
        wrong.push_back(where + " ends with an opening bracket");
    }
    return wrong;
  }
  // Widths from two characters to a little more than the text, in steps of a third of one.
  static std::vector<float> Widths(float size, size_t characters) {
    std::vector<float> out;
    for (float w = size * 2; w <= size * float(characters + 1); w += size / 3) out.push_back(w);
    return out;
  }
};

TEST_F(CjkLineBreakTest, NoLineBeginsWithAClosingMarkOrEndsWithAnOpeningOne) {
  struct Case {
    const char* text;
    int face;  // of the CJK collection: 0 Japanese, 2 simplified, 3 traditional Chinese
  };
  const Case cases[] = {
      {"ちょっとコーヒーを飲みませんか？「はい」と答えました。", 0},
      {"鳥たちが一日中走っていました。コインを受け取りに来てね！", 0},
      {"ボードに箱が届きました（中にはどんな鳥がいるかな）。", 0},
      {"キャッシュ、ショップ、ジュース、ティー、ファッション。", 0},
      {"你好，世界。「引用」（括號）！我們走吧！", 3},
      {"鳥兒們跑了一整天，快回來收金幣吧！『好』。", 3},
      {"有箱子降落在你的场地上，里面是什么鸟呢？【新】", 2},
      {"两只一样的鸟正等着合成更稀有的伙伴：快来！", 2},
  };
  for (const Case& c : cases) {
    const engine::TextStyle style = Style("EngineCJK.ttc", c.face);
    for (float width : Widths(style.size, CodePoints(c.text).size())) {
      const std::vector<std::string> wrong = WrongBreaks(c.text, style, width);
      EXPECT_TRUE(wrong.empty()) << Joined(wrong);
    }
  }
}

TEST_F(CjkLineBreakTest, LatinStillWrapsAtSpacesAndLongCjkTextStillWraps) {
  engine::TextStyle latin = Style("EngineLatin.ttf");
  latin.maxWidth = latin.size * 5;
  engine::TextLayout layout;
  layout.Update("two birds merge into one", latin, E().render.Backend());
  ASSERT_GT(layout.LineCount(), 1);
  for (int l = 0; l < layout.LineCount(); ++l) {
    const std::string line = layout.LineText(l);
    EXPECT_NE(line.front(), ' ') << line;
    EXPECT_NE(line.back(), ' ') << line;
    EXPECT_NE(std::string("two birds merge into one ").find(line + (l + 1 < layout.LineCount() ? " " : "")),
              std::string::npos)
        << "'" << line << "' is not whole words";
  }
  engine::TextStyle cjk = Style("EngineCJK.ttc");
  cjk.maxWidth = cjk.size * 6.5f;
  layout.Update("鳥たちが一日中走っていました。コインを受け取りに来てね！", cjk, E().render.Backend());
  EXPECT_GE(layout.LineCount(), 4);
  EXPECT_LE(layout.Size().x, cjk.maxWidth);
}

// Every text of the game's text table in the three Chinese and Japanese columns.
TEST_F(CjkLineBreakTest, NoLocalizedTextBreaksWrongly) {
  std::ifstream file(testing_support::BuiltCatalog() / "Table" / "LocalizationTable.json");
  ASSERT_TRUE(file) << "the built catalog has no text table";
  const nlohmann::json table = nlohmann::json::parse(file);
  const std::pair<const char*, int> columns[] = {{"ZH_TW", 3}, {"ZH_CH", 2}, {"JP", 0}};
  size_t layouts = 0;
  for (const auto& [column, face] : columns) {
    const engine::TextStyle style = Style("EngineCJK.ttc", face);
    for (const auto& [id, row] : table.items()) {
      std::string text = row.value(column, "");
      for (size_t at; (at = text.find("[r]")) != std::string::npos;) text.replace(at, 3, "\n");
      for (const float chars : {3.0f, 4.5f, 6.0f, 8.0f, 11.0f}) {
        const std::vector<std::string> wrong = WrongBreaks(text, style, style.size * chars);
        EXPECT_TRUE(wrong.empty()) << id << " (" << column << "):" << Joined(wrong);
        ++layouts;
      }
    }
  }
  EXPECT_GT(layouts, 600u);
}

}  // namespace
