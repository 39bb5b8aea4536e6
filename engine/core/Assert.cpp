#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

// Straight to stderr, not through the log: the log's sinks may be captured by a test or
// the harness, and nothing after this line runs to print them.
void InvariantBroken(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
  std::fflush(stderr);
  std::abort();
}

void AssertFailed(const char* file, int line, const char* expression, std::string_view message) {
  std::string text = std::string(file) + ":" + std::to_string(line) + ": assertion failed: " + expression;
  if (!message.empty()) text.append(": ").append(message);
  InvariantBroken(text);
}

}  // namespace engine
