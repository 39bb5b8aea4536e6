#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "engine/storage/Files.h"

namespace {

// A folder opens as a stream and then refuses to be read: the library's exception used to
// escape every caller (a scenario named as a folder aborted the harness).
TEST(ReadWholeFileTest, WhatCannotBeReadIsNoTextRatherThanAnException) {
  const auto dir = testing_support::FreshFolder("read-whole");
  std::ofstream(dir / "text.txt") << "kept";
  std::filesystem::create_directories(dir / "folder");
  EXPECT_EQ(engine::ReadWholeFile(dir / "text.txt"), "kept");
  EXPECT_EQ(engine::ReadWholeFile(dir / "missing.txt"), std::nullopt);
  EXPECT_EQ(engine::ReadWholeFile(dir / "folder"), std::nullopt);
  const std::string big(200000, 'x');  // longer than one read
  std::ofstream(dir / "big.txt") << big;
  EXPECT_EQ(engine::ReadWholeFile(dir / "big.txt"), big);
}

}  // namespace
