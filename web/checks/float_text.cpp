// FloatText in the web build, whose C++ library has no floating-point to_chars or
// from_chars: every case of the native unit test's table answered alike. Exits 1 on the
// first difference, naming it.
#include <cstdio>
#include <string>

#include "engine/core/FloatText.h"
#include "tests/support/FloatTextCases.h"

int main() {
  int wrong = 0;
  for (const auto& c : testsupport::kFloatTextCases) {
    const std::string text = engine::FloatText::Shortest(c.value);
    float back = 1;
    if (text != c.text || !engine::FloatText::Parse(c.text, back) || back != c.value) {
      std::printf("%.9g: \"%s\", to_chars writes \"%.*s\"\n", double(c.value), text.c_str(), int(c.text.size()),
                  c.text.data());
      ++wrong;
    }
  }
  for (const auto& c : testsupport::kParseCases) {
    double value = 42;
    const bool ok = engine::FloatText::Parse(c.text, value);
    if (ok != c.ok || value != (c.ok ? c.value : 42.0)) {
      std::printf("'%.*s' read as %s %g\n", int(c.text.size()), c.text.data(), ok ? "taken" : "refused", value);
      ++wrong;
    }
  }
  std::printf("%s\n", wrong ? "FloatText differs from the C++ library's forms" : "FloatText answers as to_chars");
  return wrong ? 1 : 0;
}
