/*
 * Lays out the loop's centre and its two bend centres; a centerY of 1 puts the bends at 4 and -2.
 */
#include "game/track/TrackPlanner.h"

#include "game/core/Common.h"

namespace game {

void TrackPlanner::SetData(float centerY) { SetData(centerY, Common::GetRandom(-HalfWide, HalfWide, 2)); }

void TrackPlanner::SetData(float centerY, float shift) {
  CenterPoint = {shift, centerY, 0};
  UpperPoint = {shift, centerY + LINEAR_ECC, 0};
  SecondPoint = {shift, centerY - LINEAR_ECC, 0};
}

}  // namespace game
