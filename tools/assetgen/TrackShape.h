#pragma once
// The track's loop as the field pictures draw it: 100 pixels a world unit, the field's
// centre at the world's origin, semicircles of radius 4.4 round centres 3 above and below
// the middle (the game's track geometry), a running surface 1.1 wide.
#include <cairo.h>

#include "Draw.h"

namespace assetgen {

constexpr double kFieldW = 1080, kFieldH = 1920, kFieldCx = kFieldW / 2, kFieldCy = kFieldH / 2;
constexpr double kLoopRadius = 440, kLoopEcc = 300, kTrackWidth = 110;

// A closed sub-path along the loop at distance r from the semicircles' centres.
inline void LoopPath(cairo_t* cr, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, kFieldCx, kFieldCy - kLoopEcc, r, kPi, 2 * kPi);
  cairo_arc(cr, kFieldCx, kFieldCy + kLoopEcc, r, 0, kPi);
  cairo_close_path(cr);
}

}  // namespace assetgen
