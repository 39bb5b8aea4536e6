#include "engine/render/BasicLineBreaks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/LineBreaks.h"
#include "engine/render/TextLayout.h"

namespace {

// The break opportunities the basic rules find, at each character's start.
std::vector<size_t> BasicBreaks(const std::string& text) {
  std::vector<char> after;
  engine::BasicLineBreaks::Mark(text, after);
  std::vector<size_t> at;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    engine::NextCodePoint(text, i);
    if (start > 0 && after[start - 1] != engine::BasicLineBreaks::kNone) at.push_back(start);
  }
  return at;
}

std::vector<size_t> LibraryBreaks(const std::string& text) {
  engine::LineBreaks breaks;
  breaks.Find(text);
  std::vector<size_t> at;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    engine::NextCodePoint(text, i);
    if (breaks.AllowedBefore(start)) at.push_back(start);
  }
  return at;
}

// The web build breaks the game's texts where the native build does: every text of the
// localization table, in every language, gets the line-break library's opportunities. A
// text with markup or placeholders ("<color=…>", "[r]", "{0}") is laid out only once they
// are replaced, so its raw form is left out.
TEST(BasicLineBreaksTest, EveryTableTextBreaksAsTheLibraryBreaksIt) {
  std::ifstream in(std::string(FEATHERLOOP_TEST_DATA) + "/../assets/catalog/Table/LocalizationTable.json");
  ASSERT_TRUE(in);
  const nlohmann::json table = nlohmann::json::parse(in);
  size_t texts = 0;
  for (const auto& [key, entry] : table.items()) {
    for (const auto& [language, value] : entry.items()) {
      if (!value.is_string()) continue;
      const std::string text = value.get<std::string>();
      if (text.find_first_of("<[{") != std::string::npos) continue;
      ++texts;
      EXPECT_EQ(BasicBreaks(text), LibraryBreaks(text)) << key << " " << language << ": " << text;
    }
  }
  EXPECT_GT(texts, 100u);
}

// The rules' corners, each against the library.
TEST(BasicLineBreaksTest, CornersBreakAsTheLibraryBreaksThem) {
  const char* cases[] = {"two  spaces",    "line\nfeed",
                         "co-op and x-2",  "「かっこ」の中。次",
                         "ソーダとチョコ", "中文，标点！好",
                         "Level 12 鳥",    "（括弧）です",
                         "end.",           ""};
  for (const char* text : cases) EXPECT_EQ(BasicBreaks(text), LibraryBreaks(text)) << text;
}

}  // namespace
