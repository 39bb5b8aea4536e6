#pragma once
// Floats and the text std::to_chars gives each (its shortest form, written plainly unless
// the scientific form is shorter): the cases FloatText must answer alike with the C
// library's help where the C++ library has no floating-point to_chars.
#include <string_view>

namespace testsupport {

struct FloatTextCase {
  float value;
  std::string_view text;
};

inline constexpr FloatTextCase kFloatTextCases[] = {
    {2.0f, "2"},
    {0.5f, "0.5"},
    {16.7f, "16.7"},
    {0.1f, "0.1"},
    {-3.25f, "-3.25"},
    {1e-7f, "1e-07"},
    {1.5e-5f, "1.5e-05"},
    {1e-4f, "1e-04"},
    {0.001234f, "0.001234"},
    {1e20f, "1e+20"},
    {123456789.0f, "123456792"},
    {3.40282347e+38f, "3.4028235e+38"},
    {1.17549435e-38f, "1.1754944e-38"},
    {100.0f, "100"},
    {1234567.0f, "1234567"},
    {12345678.0f, "12345678"},
    {0.75f, "0.75"},
    {2.5e10f, "2.5e+10"},
    {1e6f, "1e+06"},
    {1e7f, "1e+07"},
    {-0.0f, "-0"},
    {0.0f, "0"},
    {7.00649232e-45f, "7e-45"},
};

// Texts a whole-text read takes or refuses, as std::from_chars does.
struct ParseCase {
  std::string_view text;
  bool ok;
  double value;
};

inline constexpr ParseCase kParseCases[] = {
    {"1.5", true, 1.5},  {"-2", true, -2},  {"3e4", true, 3e4}, {".25", true, 0.25}, {"0", true, 0},
    {"", false, 0},      {"+1", false, 0},  {" 1", false, 0},   {"1 ", false, 0},    {"0x10", false, 0},
    {"1.5.2", false, 0}, {"abc", false, 0}, {"-", false, 0},    {"1e", false, 0},    {"7.", true, 7},
};

}  // namespace testsupport
