#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogTail.h"

namespace {

struct TailCase {
  size_t capacity;
  int errors;
  std::vector<std::string> kept;
};

// A day of play logging now and then kept every line it had ever logged.
TEST(LogTailTest, KeepsTheLastLinesOfItsLevelAndCountsThemAll) {
  const TailCase cases[] = {
      {3, 0, {}}, {3, 2, {"e0", "e1"}}, {3, 3, {"e0", "e1", "e2"}}, {3, 7, {"e4", "e5", "e6"}}, {1, 4, {"e3"}},
  };
  for (const TailCase& c : cases) {
    engine::LogTail tail(engine::LogLevel::Error, c.capacity);
    for (int i = 0; i < c.errors; ++i) {
      engine::Log::Info("info between the errors");
      engine::Log::Error("e" + std::to_string(i));
    }
    EXPECT_EQ(tail.Lines(), c.kept) << c.capacity << " / " << c.errors;
    EXPECT_EQ(tail.Count(), size_t(c.errors)) << c.capacity << " / " << c.errors;
  }
}

TEST(LogTailTest, StopsListeningWhenItGoes) {
  auto tail = std::make_unique<engine::LogTail>(engine::LogLevel::Error, 2);
  tail.reset();
  engine::Log::Error("after the tail went");  // would write into a freed tail
  engine::LogTail next(engine::LogLevel::Error, 2);
  EXPECT_EQ(next.Count(), 0u);
}

}  // namespace
