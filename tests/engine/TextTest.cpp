#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/storage/Files.h"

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
  engine::TextStyle Style(const char* font, int face = 0) {
    engine::TextStyle s;
    auto bytes = engine::ReadWholeFile(testing_support::BuiltCatalog() / "EngineTest" / font);
    EXPECT_TRUE(bytes.has_value());
    s.font = std::make_shared<engine::FontAsset>(
        font, std::make_shared<std::vector<unsigned char>>(bytes->begin(), bytes->end()), face);
    s.size = 40;
    return s;
  }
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

TEST_F(TextLayoutTest, LineBreaksAndAlignment) {
  engine::TextLayout layout;
  engine::TextStyle style = Style("EngineLatin.ttf");
  style.align = engine::TextAlign::Right;
  layout.Update("long first line\nx", style, E().render.Backend());
  ASSERT_EQ(layout.LineCount(), 2);
  const auto& last = layout.Pieces().back();
  EXPECT_NEAR(last.rect.x + last.rect.w, layout.Size().x, 0.5);
}

}  // namespace
