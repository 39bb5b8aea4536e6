#pragma once
// The one bird painter: every kind is drawn from its parameters, side on and facing
// right, in a flat style with soft shading and dark outlines.
#include <cairo.h>

#include "BirdKind.h"

namespace assetgen {

// The layers of a bird, so that its animated look can move its wing and blink: the back
// (shadow, tail, legs, body), the wing, the front (neck, head, crest, eye, bill) and the
// closed eye of a blink.
constexpr int kBack = 1, kWing = 2, kFront = 4, kLid = 8, kWhole = kBack | kWing | kFront;

// Paints the bird (the given layers) into the square (0, 0, size, size) of the context.
// `level` (1 … 40) adds the small extras of the higher birds; wingRaised draws the top of
// a wing beat.
void PaintBird(cairo_t* cr, const BirdKind& kind, double size, int level, bool wingRaised = false, int layers = kWhole);

}  // namespace assetgen
