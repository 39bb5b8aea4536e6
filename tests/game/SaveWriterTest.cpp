// The save's texts are quoted by hand: they must read back as they were written, in the
// form players' saves already hold (JSON's own escapes), whatever bytes they carry.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/save/SaveWriter.h"

namespace {

std::string Quoted(const std::string& text) {
  game::SaveWriter out;
  out.Text(text);
  return out.TakeText();
}

TEST(SaveWriterTest, TextsAreQuotedAsJsonQuotesThem) {
  const std::string cases[] = {
      "",
      "Bird1_12",
      "say \"hi\" \\ back/slash",
      std::string("\b\f\n\r\t\x01\x1f\x7f", 8),
      std::string("nul\0inside", 10),
      "羽ばたき 鳥 🐦 é",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Quoted(text), nlohmann::json(text).dump());
    EXPECT_EQ(nlohmann::json::parse(Quoted(text)).get<std::string>(), text);
  }
}

// Bytes that are no UTF-8 made the writer throw, and the save was lost; each such byte is
// now written as U+FFFD and the good text around it is kept.
TEST(SaveWriterTest, BytesThatAreNoUtf8BecomeReplacementCharacters) {
  struct Case {
    std::string text, reads;
  };
  const Case cases[] = {
      {"a\xff"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"\x80", "\xEF\xBF\xBD"},
      {"cut \xE7\xBE", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // an overlong slash
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // a surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // beyond U+10FFFF
      {"ok \xF0\x9F\x90\xA6", "ok \xF0\x9F\x90\xA6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reads);
    std::string written;
    ASSERT_NO_THROW(written = Quoted(c.text));
    EXPECT_EQ(nlohmann::json::parse(written).get<std::string>(), c.reads);
  }
}

}  // namespace
