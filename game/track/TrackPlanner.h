#pragma once
// The loop one travelling object runs: a straight up on the right, a semicircle over the
// top, a straight down on the left, a semicircle under the bottom. Each object lays out
// its own loop, shifted sideways at random so that runners do not overlap exactly.
#include "engine/core/Math.h"

namespace game {

class TrackPlanner {
 public:
  static constexpr float LINEAR_ECC = 3.0f;  // centre to each semicircle's centre
  static constexpr float MINOR_AXIS = 4.4f;  // semicircle radius; the straights' x offset
  static constexpr float HalfWide = 0.15f;   // largest sideways shift

  engine::Vec3 CenterPoint, UpperPoint, SecondPoint;

  // A new loop at that height, shifted sideways by a random amount in [-0.15, 0.15].
  void SetData(float centerY);
  // The same with a given shift (for tests and tools).
  void SetData(float centerY, float shift);

  engine::Vec3 StraightUpEndPoint() const { return {CenterPoint.x + MINOR_AXIS, UpperPoint.y, 0}; }
  engine::Vec3 UpperCircleEndPoint() const { return {CenterPoint.x - MINOR_AXIS, UpperPoint.y, 0}; }
  static constexpr float UpperCircleEndRotation = 180;
  engine::Vec3 StraightDownEndPoint() const { return {CenterPoint.x - MINOR_AXIS, SecondPoint.y, 0}; }
  engine::Vec3 DownCircleEndPoint() const { return {CenterPoint.x + MINOR_AXIS, SecondPoint.y, 0}; }
  static constexpr float DownCircleEndRotation = 0;

  bool ArrivalStraightUpEndPoint(engine::Vec3 p) const { return p.y >= UpperPoint.y; }
  bool ArrivalUpperCircleEndPoint(engine::Vec3 p) const { return p.y <= UpperPoint.y; }
  bool ArrivalStraightDownEndPoint(engine::Vec3 p) const { return p.y <= SecondPoint.y; }
  bool ArrivalDownCircleEndPoint(engine::Vec3 p) const { return p.y >= SecondPoint.y; }
};

}  // namespace game
