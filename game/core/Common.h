#pragma once
// Small shared helpers: the local clock, the short form of big numbers, countdown clocks,
// one-shot timers, clamps, planar distance, rectangle corners, hex colours, flag tests.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/sched/ScopedTimer.h"
#include "game/core/BigFloat.h"
#include "game/core/ColliderPoint.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class Common {
 public:
  static inline const engine::Vec3 BirdScale{1.3f, 1.3f, 1.3f};
  static constexpr int Lower_A = 97;
  static constexpr int Capital_A = 65;
  static constexpr int SECONDS_PER_MINUTE = 60;
  static constexpr int MINUTES_PER_HOUR = 60;

  // The device's local date and time (the engine's wall clock).
  static engine::DateTime Now();

  // 12345 -> "12.34K", 10^18 -> "1.000aa": four digits at most, then a suffix.
  static std::string BigNumberString(const BigFloat& value);
  // 545 -> "09:05", 3600 -> "1:00:00".
  static std::string TimeString(int totalSecond);

  // Runs action once on the main thread after `second` seconds of game time, unless the
  // handle returned is let go of first: keep it where the action reaches its owner.
  [[nodiscard]] static engine::ScopedTimer Timer(float second, std::function<void()> action);
  // The same with nobody owning the timer: for actions that reach only process-long
  // services (the tutorial), which outlive any timer.
  static void TimerDetached(float second, std::function<void()> action);

  static int CheckValid_Int(int num, int min, int max);
  static float CheckValid_Float(float num, float min, float max);
  // The distance in the x-y plane; z is ignored.
  static float Distance(engine::Vec3 pos1, engine::Vec3 pos2);
  // Uniform in [min, max] (both included), rounded half away from zero to `digits` places.
  static float GetRandom(float min, float max, int digits);
  // Six or eight hex characters: red, green, blue and, with eight, alpha (else 255).
  // Anything else gives opaque black.
  static engine::Color HexToColor(std::string_view hex);
  static ColliderPoint MathColliderPoint(const engine::BoxCollider2D& box);
  static ColliderPoint MathColliderPoint(engine::Vec3 center, engine::Vec3 extents);
  // Every bit of value is set in flags (so value 0 is always true).
  static bool IsFlagTrue(int flags, int value) { return (flags & value) == value; }

  // The suffix letters of group n >= 0 beyond "Q" (aa … zz, Aa … ZZ, aaa …).
  static std::string LetterCode(int n);
};

}  // namespace game
