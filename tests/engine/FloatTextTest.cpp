/*
 * Runs two shared tables through FloatText: one of floats that must be written as given and read
 * back equal, one of texts that must parse or be refused, as double and as float.
 */
#include "engine/core/FloatText.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/FloatTextCases.h"

namespace {

using engine::FloatText;

TEST(FloatTextTest, ShortestTextOfEachCaseAsToCharsWritesIt) {
  for (const auto& c : testsupport::kFloatTextCases) {
    EXPECT_EQ(FloatText::Shortest(c.value), c.text) << "of " << c.value;
    // And the text reads back as the same float.
    float back = 1;
    ASSERT_TRUE(FloatText::Parse(c.text, back)) << c.text;
    EXPECT_EQ(back, c.value) << c.text;
  }
}

TEST(FloatTextTest, WholeTextReadsTakeNumbersAndRefuseTheRestUntouched) {
  for (const auto& c : testsupport::kParseCases) {
    // 42 marks an untouched output: a refused text must leave it standing.
    double value = 42;
    EXPECT_EQ(FloatText::Parse(c.text, value), c.ok) << "'" << c.text << "'";
    EXPECT_EQ(value, c.ok ? c.value : 42.0) << "'" << c.text << "'";
    float narrow = 42;
    EXPECT_EQ(FloatText::Parse(c.text, narrow), c.ok) << "'" << c.text << "'";
  }
}

}  // namespace
