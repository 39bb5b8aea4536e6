#include "game/core/Common.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RichText.h"
#include "game/core/NumberNotation.h"

namespace game {

engine::DateTime Common::Now() {
  auto* e = engine::Engine::Current();
  return e ? e->WallClock().Now() : engine::SystemWallClock().Now();
}

namespace {

// The suffix letters of group n: codes of k letters cover (k + 1) * 26 values of n, each
// length starting where the previous one ended; the first (n - first) / 26 are capitals.
struct LetterCodeShape {
  int length, upper, letter;
};
LetterCodeShape ShapeOf(int n) {
  int k = 2, first = 0;
  while (n >= first + (k + 1) * 26) {
    first += (k + 1) * 26;
    ++k;
  }
  return {k, (n - first) / 26, n % 26};
}
void WriteLetterCode(LetterCodeShape shape, char* out) {
  for (int i = 0; i < shape.length; ++i)
    out[i] = char((i < shape.upper ? Common::Capital_A : Common::Lower_A) + shape.letter);
}

}  // namespace

std::string Common::LetterCode(int n) {
  const LetterCodeShape shape = ShapeOf(n);
  std::string code(size_t(shape.length), ' ');
  WriteLetterCode(shape, code.data());
  return code;
}

namespace {

// "1.234e16": the first four digits, cut rather than rounded as the short form cuts them,
// and the power of ten. Amounts below 10000 read as they are in either form.
std::string ScientificString(const char (&s)[4], size_t length) {
  char out[32];
  const int n = std::snprintf(out, sizeof out, "%c.%c%c%ce%zu", s[0], s[1], s[2], s[3], length - 1);
  return std::string(out, size_t(n));
}

}  // namespace

std::string Common::BigNumberString(const BigFloat& value) {
  // Only the length of the text and its first four characters count: they are read into
  // a small buffer, so that no amount needs a string of its full length.
  char s[4];
  const size_t length = value.ToChars(s, sizeof s);
  char out[80];
  size_t n = 0;
  const auto put = [&](size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i) out[n++] = s[i];
  };
  if (length == 3 && s[0] == '0' && s[1] == '.' && s[2] == '0') {
    out[n++] = '0';
  } else if (length < 5) {
    put(0, length);
  } else if (NumberNotation::Now() == eNotation::Scientific) {
    return ScientificString(s, length);
  } else {
    const size_t whole = length % 3 == 0 ? 3 : length % 3;  // digits before the point
    put(0, whole);
    out[n++] = '.';
    put(whole, 4 - whole);
  }
  const size_t group = (length - 1) / 3;
  static const char* const kNamed[] = {"", "", "M", "B", "T", "Q"};
  if (group == 1 && length >= 5) {
    out[n++] = 'K';
  } else if (group >= 2 && group <= 5) {
    out[n++] = kNamed[group][0];
  } else if (group >= 6) {
    const LetterCodeShape shape = ShapeOf(static_cast<int>(group - 6));
    if (n + size_t(shape.length) > sizeof out) return std::string(out, n) + LetterCode(static_cast<int>(group - 6));
    WriteLetterCode(shape, out + n);
    n += size_t(shape.length);
  }
  return std::string(out, n);
}

std::string Common::TimeString(int total) {
  const int h = total / 3600, r = total % 3600, m = r / 60, s = r % 60;
  char buf[32];
  if (h == 0)
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
  else
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", h, m, s);
  return buf;
}

engine::ScopedTimer Common::Timer(float second, std::function<void()> action) {
  auto* e = engine::Engine::Current();
  if (!e) return {};
  return e->timers.After(second, std::move(action));
}

void Common::TimerDetached(float second, std::function<void()> action) {
  if (auto* e = engine::Engine::Current()) e->timers.AfterDetached(second, std::move(action));
}

int Common::CheckValid_Int(int num, int min, int max) {
  if (num < min) num = min;
  if (num > max) num = max;
  return num;
}

float Common::CheckValid_Float(float num, float min, float max) {
  if (num < min) num = min;
  if (num > max) num = max;
  return num;
}

float Common::Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float Common::GetRandom(float min, float max, int digits) {
  auto* e = engine::Engine::Current();
  const float v = e ? e->random.Range(min, max) : min;
  const double scale = std::pow(10.0, digits);
  return static_cast<float>(std::round(double(v) * scale) / scale);  // std::round: half away from zero
}

engine::Color Common::HexToColor(std::string_view hex) {
  engine::Color c;
  if ((hex.size() == 6 || hex.size() == 8) && hex.front() != '#' && engine::ParseHexColor(hex, c)) return c;
  return {0, 0, 0, 1};
}

ColliderPoint Common::MathColliderPoint(const engine::BoxCollider2D& box) {
  const engine::Bounds2D b = box.WorldBounds();
  return MathColliderPoint({b.center.x, b.center.y, box.Object().Position().z}, {b.extents.x, b.extents.y, 0});
}

ColliderPoint Common::MathColliderPoint(engine::Vec3 center, engine::Vec3 extents) {
  return {{center.x - extents.x, center.y + extents.y, center.z},
          {center.x + extents.x, center.y - extents.y, center.z}};
}

}  // namespace game
