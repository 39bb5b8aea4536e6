#pragma once
// How well one colour reads on another: the relative luminance of an sRGB colour and the
// contrast ratio of two colours as accessibility guidelines (WCAG 2) define them, from 1
// (the same luminance) to 21 (black on white). Text wants at least 4.5.
#include "engine/core/Math.h"

namespace engine {

float RelativeLuminance(Color c);
float ContrastRatio(Color a, Color b);

}  // namespace engine
