#pragma once
// Floating-point numbers to and from text, exactly as std::to_chars and std::from_chars
// give them: the shortest text that reads back as the same float, and a whole-text read in
// the "C" locale. A C++ library without the floating-point forms of those (the web
// build's) gets the same answers through the C library.
#include <string>
#include <string_view>

namespace engine {

class FloatText {
 public:
  // The whole text is a number ("1.5", "-2", "3e4"); false, and `out` untouched, otherwise.
  static bool Parse(std::string_view text, float& out);
  static bool Parse(std::string_view text, double& out);
  // The shortest decimal text of the value that reads back as it ("2", "0.5", "16.7").
  static std::string Shortest(float value);
};

}  // namespace engine
