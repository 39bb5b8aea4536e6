// The pieces a save code is made of: base64url, zlib's streams and the CRC-32. The faults
// that matter are the quiet ones: a changed letter that decodes to the same bytes, a
// stream that unpacks to gigabytes, a stream cut short that still reads.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Base64Url.h"
#include "engine/core/Deflate.h"

namespace {

TEST(Base64UrlTest, EveryLengthRoundTripsAndUsesOnlyTheUrlSafeAlphabet) {
  std::string bytes;
  for (int n = 0; n < 64; ++n) {
    const std::string text = engine::EncodeBase64Url(bytes);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    std::string back;
    ASSERT_TRUE(engine::DecodeBase64Url(text, back)) << n;
    EXPECT_EQ(back, bytes);
    bytes += char(n * 37 + 251);  // every byte value mix, the high ones included
  }
}

TEST(Base64UrlTest, TextTheEncoderWouldNotWriteIsRefused) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"QQ", "the one text of 'A' decodes"},  // sanity: accepted below
      {"QR", "bits set past the last byte: a second text for 'A'"},
      {"QUJ", "bits set past the last two bytes"},
      {"Q", "one letter is no whole byte"},
      {"QQ==", "padding is not written"},
      {"Q+Q", "'+' is the other alphabet's"},
      {"Q/Q", "'/' is the other alphabet's"},
      {"Q Q", "a space inside"},
  };
  std::string out;
  EXPECT_TRUE(engine::DecodeBase64Url(cases[0].text, out));
  EXPECT_EQ(out, "A");
  for (size_t i = 1; i < std::size(cases); ++i)
    EXPECT_FALSE(engine::DecodeBase64Url(cases[i].text, out)) << cases[i].why;
}

TEST(DeflateTest, AStreamReadsBackWholeAndNothingElseDoes) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "{\"BirdID\":\"Bird1_" + std::to_string(i % 40) + "\"},";
  const std::string stream = engine::Deflate(text);
  ASSERT_LT(stream.size(), text.size() / 4);
  std::string out, error;
  ASSERT_EQ(engine::Inflate(stream, text.size(), out, error), engine::InflateResult::Ok) << error;
  EXPECT_EQ(out, text);

  struct Case {
    const char* name;
    std::string stream;
  };
  std::string flipped = stream;
  flipped[stream.size() / 2] ^= 0x10;
  const Case broken[] = {
      {"cut short", stream.substr(0, stream.size() - 5)},
      {"a byte changed", flipped},
      {"something after it", stream + "x"},
      {"no stream", "not zlib at all"},
      {"nothing", ""},
  };
  for (const Case& c : broken) {
    EXPECT_EQ(engine::Inflate(c.stream, text.size() * 2, out, error), engine::InflateResult::Broken) << c.name;
    EXPECT_TRUE(out.empty()) << c.name;
  }
}

// Sixteen megabytes of one letter pack into some sixteen kilobytes: reading stops at the
// bound, long before the whole is unpacked.
TEST(DeflateTest, AStreamUnpackingPastTheBoundIsRefused) {
  const std::string bomb = engine::Deflate(std::string(16u << 20, 'a'));
  ASSERT_LT(bomb.size(), 64u << 10);
  std::string out, error;
  EXPECT_EQ(engine::Inflate(bomb, 1u << 20, out, error), engine::InflateResult::TooLarge);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(engine::Inflate(bomb, 16u << 20, out, error), engine::InflateResult::Ok);
}

TEST(Crc32Test, MatchesTheStandardCheckValue) {
  EXPECT_EQ(engine::Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(engine::Crc32(""), 0u);
}

}  // namespace
