#pragma once
// The one bird painter: every kind is drawn from its parameters, side on and facing
// right, in a flat style with soft shading and dark outlines.
#include <cairo.h>

#include "BirdKind.h"

namespace assetgen {

// Paints the bird into the square (0, 0, size, size) of the context. `level` (1 … 40)
// adds the small extras of the higher birds; wingRaised draws the top of a wing beat.
void PaintBird(cairo_t* cr, const BirdKind& kind, double size, int level, bool wingRaised = false);

}  // namespace assetgen
