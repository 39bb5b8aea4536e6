#include "game/core/Common.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RichText.h"

namespace game {

engine::DateTime Common::Now() {
  auto* e = engine::Engine::Current();
  return e ? e->WallClock().Now() : engine::SystemWallClock().Now();
}

std::string Common::LetterCode(int n) {
  // Codes of k letters cover (k + 1) * 26 values of n, each length starting where the
  // previous one ended.
  int k = 2, first = 0;
  while (n >= first + (k + 1) * 26) {
    first += (k + 1) * 26;
    ++k;
  }
  const int upper = (n - first) / 26;
  const int letter = n % 26;
  std::string code;
  for (int i = 0; i < k; ++i) code += char((i < upper ? Capital_A : Lower_A) + letter);
  return code;
}

std::string Common::BigNumberString(const BigFloat& value) {
  const std::string s = value.ToString();
  const int length = static_cast<int>(s.size());
  std::string prefix;
  if (s == "0.0") {
    prefix = "0";
  } else if (length < 5) {
    prefix = s;
  } else {
    switch (length % 3) {
      case 1: prefix = s.substr(0, 1) + "." + s.substr(1, 3); break;
      case 2: prefix = s.substr(0, 2) + "." + s.substr(2, 2); break;
      default: prefix = s.substr(0, 3) + "." + s.substr(3, 1); break;
    }
  }
  const int group = (length - 1) / 3;
  static const char* const kNamed[] = {"", "", "M", "B", "T", "Q"};
  std::string suffix;
  if (group == 1)
    suffix = length >= 5 ? "K" : "";
  else if (group >= 2 && group <= 5)
    suffix = kNamed[group];
  else if (group >= 6)
    suffix = LetterCode(group - 6);
  return prefix + suffix;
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
