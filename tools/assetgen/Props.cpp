/*
 * Paints the scene and HUD pictures with cairo and returns them as one list. Each static painter
 * draws back to front into the context it is given, mostly at sizes scaled from one edge length.
 * PropPictures pairs each name and pixel size with a lambda that calls a painter, and sets pivots
 * or borders where the plain ones do not fit. Within one painting the cairo state carries over
 * from shape to shape, so dashes and the fill rule are put back after use. The field's scattered
 * plants draw on one shared random seed, which PaintField resets.
 */
#include "Props.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "Draw.h"
#include "TrackShape.h"

namespace assetgen {

namespace {

constexpr double kW = kFieldW, kH = kFieldH, kCx = kFieldCx, kCy = kFieldCy, kRadius = kLoopRadius;

// Shared by the Rand calls below; PaintField sets it back to this same value before it draws.
uint32_t gSeed = 12345;
// A linear congruential step that wraps at 32 bits. The weak low eight bits are dropped and the
// other 24 are scaled to 0 up to, but not including, 1. From seed 12345 the state becomes
// 87628868, which gives 342300 / 16777216, about 0.0204.
double Rand() {
  gSeed = gSeed * 1664525u + 1013904223u;
  return double(gSeed >> 8) / double(1u << 24);
}

// The petals sit 72 degrees apart on a circle of radius r. Neighbouring middles are about 1.18 r
// apart while two petal radii make 1.4 r, so the petals overlap. The yellow heart goes on last and
// covers where they meet.
void Flower(cairo_t* cr, Pt c, double r, Rgb petal) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    Ellipse(cr, {c.x + std::cos(a) * r, c.y + std::sin(a) * r}, r * 0.7, r * 0.7);
    Color(cr, petal);
    cairo_fill(cr);
  }
  Ellipse(cr, c, r * 0.6, r * 0.6);
  Color(cr, Hex(0xFFD84A));
  cairo_fill(cr);
}

// The base is the trunk's foot, and since y grows downwards the crown's offsets are negative. The
// highest leaf ellipse reaches 1.05 + 0.38 = 1.43 s above the foot, about 157 units at s 110,
// which must fit above the foot in the picture.
void Tree(cairo_t* cr, Pt base, double s) {
  cairo_rectangle(cr, base.x - s * 0.12, base.y - s * 0.5, s * 0.24, s * 0.5);
  FillFlat(cr, Hex(0x8A5A34), 3);
  const Rgb leaf = Hex(0x4FAA4A);
  for (const Pt o : {Pt{-0.35, -0.75}, Pt{0.35, -0.75}, Pt{0, -1.05}, Pt{0, -0.7}}) {
    Ellipse(cr, {base.x + o.x * s, base.y + o.y * s}, s * 0.42, s * 0.38);
    FillShaded(cr, leaf, {base.x - s * 0.3, base.y - s * 1.2}, s, 3);
  }
}

// Here c is the middle of the lower two clumps, not a foot. At s 60 the leaves span 42 units to
// either side, 34.2 up and 19.2 down, which the 92 by 60 picture holds around its point (46, 38).
void Bush(cairo_t* cr, Pt c, double s) {
  for (const Pt o : {Pt{-0.3, 0}, Pt{0.3, 0}, Pt{0, -0.25}}) {
    Ellipse(cr, {c.x + o.x * s, c.y + o.y * s}, s * 0.4, s * 0.32);
    FillShaded(cr, Hex(0x5CB85A), {c.x - s * 0.3, c.y - s * 0.5}, s, 3);
  }
}

// Layers go down from the grass to the track, the infield and the side flowers. A change in the
// number or order of Rand calls moves whatever is scattered after it.
void PaintField(cairo_t* cr) {
  // Starting from the same seed makes each call paint the same plants in the same places, however
  // often the field is painted.
  gSeed = 12345;
  // Mown grass in bands.
  for (int band = 0; band * 120 < kH; ++band) {
    cairo_rectangle(cr, 0, band * 120, kW, 120);
    Color(cr, band % 2 ? Hex(0x8FD06E) : Hex(0x97D676));
    cairo_fill(cr);
  }
  // The track: a dark rim, the running surface and two lane lines. The finish line is a
  // picture of its own ("GoalLine"), so that it stays over a decorated running track.
  LoopPath(cr, kRadius + kTrackWidth / 2 + 6);
  // Both loops go into one path. Under the even-odd rule the area inside both counts twice and
  // stays empty, so the fill leaves a ring, whichever way the loops run.
  LoopPath(cr, kRadius - kTrackWidth / 2 - 6);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Color(cr, Hex(0xF4F1E6));
  cairo_fill(cr);
  LoopPath(cr, kRadius + kTrackWidth / 2);
  LoopPath(cr, kRadius - kTrackWidth / 2);
  Color(cr, Hex(0xD99A5B));
  cairo_fill(cr);
  // The fill rule stays in the context, and the clip and fills further down would otherwise take
  // the even-odd rule too.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  const double dash[] = {26, 20};
  cairo_set_dash(cr, dash, 2, 0);
  for (double r : {kRadius - 18, kRadius + 18}) {
    LoopPath(cr, r);
    Color(cr, {1, 1, 1}, 0.75);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // An empty dash list brings back solid lines for later strokes.
  cairo_set_dash(cr, nullptr, 0, 0);
  // The infield: lighter grass with clover and a few flowers.
  LoopPath(cr, kRadius - kTrackWidth / 2 - 6);
  cairo_save(cr);
  // The loop becomes the clip and also stays as the path for the fill below. The clover and
  // flowers are scattered over a plain rectangle, and the clip cuts off what falls outside the
  // loop.
  cairo_clip_preserve(cr);
  Color(cr, Hex(0xA5DD84), 0.55);
  cairo_fill(cr);
  for (int i = 0; i < 70; ++i) {
    const Pt p{kCx - 380 + Rand() * 760, kCy - 700 + Rand() * 1400};
    Ellipse(cr, p, 9 + Rand() * 8, 5 + Rand() * 4);
    Color(cr, Hex(0x86C566), 0.5);
    cairo_fill(cr);
  }
  for (int i = 0; i < 14; ++i) {
    // Braces evaluate from left to right, so x takes the first random number and y the second.
    const Pt p{kCx - 360 + Rand() * 720, kCy - 680 + Rand() * 1360};
    Flower(cr, p, 6, i % 3 ? Hex(0xFFFFFF) : Hex(0xFF9EC4));
  }
  // Lifts the infield clip; without this the side flowers, which lie outside the loop, would not
  // show.
  cairo_restore(cr);
  // The trees and bushes round the track are pictures of their own ("Tree", "Bush"),
  // which the game stands at the field's edges: a screen wider or taller than the field
  // shows them whole rather than cut off at the field's border. Only the flowers along
  // the sides, which stay inside, are painted here.
  for (int i = 0; i < 24; ++i) {
    const bool left = i % 2;
    // Odd numbers go left and even ones right, 12 to 38 units from the edge. A flower with r 5
    // reaches 5 + 3.5 = 8.5 from its middle, so it stays whole. The red ones have numbers
    // divisible by four, so they all stand on the right.
    const Pt p{left ? 12 + Rand() * 26 : kW - 12 - Rand() * 26, 250 + Rand() * 1450};
    Flower(cr, p, 5, i % 4 ? Hex(0xFFF3A0) : Hex(0xFF7A7A));
  }
}

// The optional glow goes down first, so the tile's body and rim lie over its inner half. An alpha
// below 1 lets the ground show through the body. A glow of 0 skips that stroke.
void Tile(cairo_t* cr, double s, Rgb fill, double alpha, Rgb rim, double glow) {
  if (glow > 0) {
    RoundedRect(cr, 4, 4, s - 8, s - 8, s * 0.2);
    Color(cr, rim, 0.45);
    cairo_set_line_width(cr, glow);
    cairo_stroke(cr);
  }
  RoundedRect(cr, 12, 12, s - 24, s - 24, s * 0.17);
  Color(cr, fill, alpha);
  // The path is kept so that the rim follows the same outline as the fill.
  cairo_fill_preserve(cr);
  Color(cr, rim, 0.9);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  // A soft inner shadow along the top edge.
  RoundedRect(cr, 22, 22, s - 44, s * 0.18, s * 0.08);
  Color(cr, {1, 1, 1}, 0.18);
  cairo_fill(cr);
}

// The same-bird highlight's outline: a dashed dark line round the tile, so the places
// read as marked without telling their yellow from the plain tile's cream.
void DashedOutline(cairo_t* cr, double s) {
  RoundedRect(cr, 17, 17, s - 34, s - 34, s * 0.15);
  const double dash[] = {20, 12};
  // Round caps add half the line width to both ends of a dash. With a width of 6, a dash of 20
  // shows as 26 and the gap of 12 as 6.
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Color(cr, kInk, 0.85);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The merge target's shape: a white ring inside the tile and, in its top right corner
// (the level badge keeps the bottom left), a disc with two arrows that meet in one.
void MergeRing(cairo_t* cr, double s) {
  RoundedRect(cr, 20, 20, s - 40, s - 40, s * 0.14);
  Color(cr, kInk);
  cairo_set_line_width(cr, 14);
  // The same path is stroked twice: 14 wide in ink, then 8 wide in white, which leaves 3 units of
  // ink along both sides of the ring.
  cairo_stroke_preserve(cr);
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // The disc is placed from the right edge, so at s 220 its middle is (178, 42) and it spans 148
  // to 208 across and 12 to 72 down.
  const Pt c{s - 42, 42};
  const double r = 30;
  Ellipse(cr, c, r, r);
  FillFlat(cr, {1, 1, 1}, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Two strokes from the lower corners join and rise as one arrow.
  cairo_move_to(cr, c.x - r * 0.55, c.y + r * 0.55);
  cairo_line_to(cr, c.x, c.y + r * 0.05);
  cairo_line_to(cr, c.x + r * 0.55, c.y + r * 0.55);
  // This starts a new subpath at the joint, so the two legs, the shaft and the arrowhead can share
  // one stroke.
  cairo_move_to(cr, c.x, c.y + r * 0.05);
  cairo_line_to(cr, c.x, c.y - r * 0.6);
  cairo_move_to(cr, c.x - r * 0.32, c.y - r * 0.3);
  cairo_line_to(cr, c.x, c.y - r * 0.62);
  cairo_line_to(cr, c.x + r * 0.32, c.y - r * 0.3);
  Color(cr, Hex(0x2E7D22));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// Painted from the ground shadow up to the knot. The ribbon runs from the lid's top at 0.26 s down
// to 0.88 s, which is also the box's lower edge (0.38 + 0.5), so changes to the box height must be
// matched there.
void Parcel(cairo_t* cr, double s, Rgb paper, Rgb ribbon) {
  const double line = s * 0.025;
  Ellipse(cr, {s * 0.5, s * 0.9}, s * 0.36, s * 0.05);
  Color(cr, {0, 0, 0}, 0.2);
  cairo_fill(cr);
  RoundedRect(cr, s * 0.16, s * 0.38, s * 0.68, s * 0.5, s * 0.05);
  FillShaded(cr, paper, {s * 0.3, s * 0.4}, s * 0.6, line);
  RoundedRect(cr, s * 0.1, s * 0.26, s * 0.8, s * 0.16, s * 0.04);
  FillShaded(cr, Lighter(paper, 0.15), {s * 0.3, s * 0.27}, s * 0.6, line);
  cairo_rectangle(cr, s * 0.44, s * 0.26, s * 0.12, s * 0.62);
  FillFlat(cr, ribbon, line * 0.8);
  // The side takes the values -1 and 1, which mirrors both the place and the tilt of the bow's
  // loops.
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, {s * (0.5 + side * 0.12), s * 0.2}, s * 0.12, s * 0.07, side * 0.5);
    FillShaded(cr, ribbon, {s * 0.5, s * 0.15}, s * 0.2, line * 0.8);
  }
  Ellipse(cr, {s * 0.5, s * 0.24}, s * 0.05, s * 0.05);
  FillFlat(cr, Darker(ribbon, 0.1), line * 0.8);
}

void Bucket(cairo_t* cr, double s) {
  const double line = s * 0.025;
  cairo_move_to(cr, s * 0.12, s * 0.3);
  cairo_line_to(cr, s * 0.88, s * 0.3);
  cairo_line_to(cr, s * 0.78, s * 0.9);
  cairo_line_to(cr, s * 0.22, s * 0.9);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xC98A3E), {s * 0.3, s * 0.35}, s * 0.7, line);
  for (int i = 1; i <= 2; ++i) {  // the staves' bands
    const double y = s * (0.3 + 0.2 * i);
    // The sides lean in by 0.1 s over a drop of 0.6 s, so about 0.033 s for each 0.2 s. The second
    // band, at 0.7 s, therefore runs from 0.186 s to 0.814 s and ends on the slanted sides.
    cairo_move_to(cr, s * (0.12 + 0.033 * i * 1.0), y);
    cairo_line_to(cr, s * (0.88 - 0.033 * i * 1.0), y);
    Color(cr, Hex(0x7A5224));
    cairo_set_line_width(cr, line * 1.4);
    cairo_stroke(cr);
  }
  // The dark mouth comes after the body, because its lower half has to cover the top of the front.
  // The coins then lie over the mouth.
  Ellipse(cr, {s * 0.5, s * 0.3}, s * 0.38, s * 0.08);
  FillFlat(cr, Hex(0x6A4420), line);
  // Coins heaped at the rim.
  for (const Pt c : {Pt{0.36, 0.27}, Pt{0.5, 0.24}, Pt{0.63, 0.27}}) {
    Ellipse(cr, {s * c.x, s * c.y}, s * 0.08, s * 0.05);
    FillFlat(cr, Hex(0xFFD23F), line * 0.7);
  }
  Ellipse(cr, {s * 0.5, s * 0.6}, s * 0.13, s * 0.13);
  FillShaded(cr, Hex(0xFFD23F), {s * 0.45, s * 0.55}, s * 0.15, line);
}

void Coin(cairo_t* cr, double s) {
  Ellipse(cr, {s / 2, s / 2}, s * 0.44, s * 0.44);
  FillShaded(cr, Hex(0xFFC93C), {s * 0.35, s * 0.3}, s * 0.5, s * 0.06);
  Ellipse(cr, {s / 2, s / 2}, s * 0.28, s * 0.28);
  Color(cr, Hex(0xE8A21E));
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
  Ellipse(cr, {s * 0.4, s * 0.36}, s * 0.08, s * 0.05, -0.6);
  Color(cr, {1, 1, 1}, 0.7);
  cairo_fill(cr);
}

void Flag(cairo_t* cr, double w, double h, Rgb cloth) {
  cairo_rectangle(cr, w * 0.1, h * 0.05, w * 0.08, h * 0.93);
  FillFlat(cr, Hex(0xB0B4BA), 3);
  cairo_move_to(cr, w * 0.18, h * 0.07);
  cairo_curve_to(cr, w * 0.5, h * 0.0, w * 0.7, h * 0.2, w * 0.95, h * 0.12);
  cairo_line_to(cr, w * 0.95, h * 0.48);
  // The lower edge repeats the upper curve backwards, with each point 0.36 h lower (0.12 to 0.48,
  // 0.2 to 0.56, 0 to 0.36, 0.07 to 0.43). The cloth thus keeps one height along its wave; change
  // both curves together.
  cairo_curve_to(cr, w * 0.7, h * 0.56, w * 0.5, h * 0.36, w * 0.18, h * 0.43);
  cairo_close_path(cr);
  FillShaded(cr, cloth, {w * 0.3, h * 0.1}, w, 3);
}

// Two rows of nine checks across the running surface, in a thin dark frame.
void FinishLine(cairo_t* cr, double w, double h, Rgb dark, Rgb light) {
  cairo_rectangle(cr, 0, 0, w, h);
  Color(cr, Darker(dark, 0.2));
  cairo_fill(cr);
  // The checks leave one unit free on each side, where the dark rectangle below shows as the
  // frame. At 112 by 26 a check is 110 / 9, about 12.2, wide and 12 high.
  const double cw = (w - 2) / 9, ch = (h - 2) / 2;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 9; ++col) {
      cairo_rectangle(cr, 1 + col * cw, 1 + row * ch, cw, ch);
      Color(cr, (row + col) % 2 ? dark : light);
      cairo_fill(cr);
    }
}

// The roof reaches down to 0.45 h while the wall starts at 0.4 h, so no gap opens between them.
// The door ends at 0.92 h, level with the wall. The bonus flag changes only the wall's colour.
void Shed(cairo_t* cr, double w, double h, bool bonus) {
  const Rgb wall = bonus ? Hex(0xF2C231) : Hex(0xC8463A);
  cairo_rectangle(cr, w * 0.15, h * 0.4, w * 0.7, h * 0.52);
  FillShaded(cr, wall, {w * 0.3, h * 0.45}, w * 0.6, 4);
  cairo_move_to(cr, w * 0.05, h * 0.45);
  cairo_line_to(cr, w * 0.5, h * 0.08);
  cairo_line_to(cr, w * 0.95, h * 0.45);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0x7A4A2A), {w * 0.4, h * 0.15}, w * 0.5, 4);
  cairo_rectangle(cr, w * 0.4, h * 0.6, w * 0.2, h * 0.32);
  FillFlat(cr, Hex(0xF4F1E6), 4);
}

// The dark disc lies 5 units below the middle and the face 2 above it, so a lip of 7 units shows
// at the bottom. These shifts do not scale: at s 150 the lower disc ends at 147.5, just inside the
// picture.
void Round(cairo_t* cr, double s, Rgb c) {
  Ellipse(cr, {s / 2, s / 2 + 5}, s * 0.45, s * 0.45);
  Color(cr, Darker(c, 0.35));
  cairo_fill(cr);
  Ellipse(cr, {s / 2, s / 2 - 2}, s * 0.45, s * 0.45);
  FillVertical(cr, Lighter(c, 0.3), c, 0, s, 6);
  Ellipse(cr, {s / 2, s * 0.3}, s * 0.28, s * 0.12);
  Color(cr, {1, 1, 1}, 0.25);
  cairo_fill(cr);
}

void IconShop(cairo_t* cr, double s) {
  RoundedRect(cr, s * 0.2, s * 0.38, s * 0.6, s * 0.44, s * 0.06);
  FillFlat(cr, {1, 1, 1}, 5);
  // An arc is joined by a line to a current point if there is one, so the path is emptied first.
  // From pi to 2 pi the arc passes over the top, as y grows downwards.
  cairo_new_path(cr);
  cairo_arc(cr, s * 0.5, s * 0.38, s * 0.16, kPi, 2 * kPi);
  OutlinedStroke(cr, 7);
}

void IconSpeed(cairo_t* cr, double s) {
  for (int i = 0; i < 2; ++i) {
    // The first chevron's tip is at 0.26 s + 0.22 s = 0.48 s, exactly where the second one begins.
    const double x = s * (0.26 + i * 0.22);
    cairo_move_to(cr, x, s * 0.25);
    cairo_line_to(cr, x + s * 0.22, s * 0.5);
    cairo_line_to(cr, x, s * 0.75);
    OutlinedStroke(cr, 10);
  }
}

void IconAlbum(cairo_t* cr, double s) {
  RoundedRect(cr, s * 0.22, s * 0.2, s * 0.56, s * 0.62, s * 0.06);
  FillFlat(cr, {1, 1, 1}, 5);
  Star(cr, {s * 0.5, s * 0.5}, s * 0.16, 0.45);
  FillFlat(cr, Hex(0xF2C231), 3);
}

void IconOption(cairo_t* cr, double s) {
  const Pt c{s / 2, s / 2};
  cairo_new_path(cr);
  // Sixteen points 22.5 degrees apart alternate between the outer and inner radius, which makes
  // eight teeth. The first line_to on an empty path acts as a move_to.
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8;
    const double r = i % 2 ? s * 0.3 : s * 0.38;
    cairo_line_to(cr, c.x + std::cos(a) * r, c.y + std::sin(a) * r);
  }
  cairo_close_path(cr);
  FillFlat(cr, {1, 1, 1}, 5);
  Ellipse(cr, c, s * 0.12, s * 0.12);
  FillFlat(cr, Hex(0x9AA3B5), 4);
}

void Puff(cairo_t* cr, double s) {
  // The gradient reaches zero alpha at s / 2, and beyond the last stop cairo keeps that stop's
  // colour, so the corners stay clear.
  cairo_pattern_t* g = cairo_pattern_create_radial(s / 2, s / 2, 0, s / 2, s / 2, s / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this gives up only the one made here.
  cairo_pattern_destroy(g);
}

// The bonus object: a golden balloon in a warm glow carrying a sack of coins, so that at
// a glance on a phone it reads as money floating by.
void BonusBalloon(cairo_t* cr, double s) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(s * 0.5, s * 0.5, s * 0.1, s * 0.5, s * 0.5, s * 0.5);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.93, 0.55, 0.75);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.93, 0.55, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  // The string, from the balloon's knot down to the sack.
  cairo_move_to(cr, s * 0.5, s * 0.6);
  cairo_curve_to(cr, s * 0.45, s * 0.65, s * 0.55, s * 0.68, s * 0.5, s * 0.72);
  Color(cr, kInk);
  cairo_set_line_width(cr, s * 0.018);
  cairo_stroke(cr);
  Ellipse(cr, {s * 0.5, s * 0.33}, s * 0.25, s * 0.27);
  FillShaded(cr, Hex(0xFFC93C), {s * 0.4, s * 0.22}, s * 0.34, s * 0.022);
  cairo_move_to(cr, s * 0.46, s * 0.62);  // the knot
  cairo_line_to(cr, s * 0.54, s * 0.62);
  cairo_line_to(cr, s * 0.5, s * 0.59);
  cairo_close_path(cr);
  FillFlat(cr, Hex(0xE8A21E), s * 0.012);
  Ellipse(cr, {s * 0.41, s * 0.22}, s * 0.05, s * 0.09, -0.4);
  Color(cr, {1, 1, 1}, 0.65);
  cairo_fill(cr);
  Star(cr, {s * 0.5, s * 0.35}, s * 0.1, 0.45);
  FillFlat(cr, Hex(0xFFF3B0), s * 0.016);
  // The sack: round, tied at the neck, coins showing over its rim and one on its front.
  Ellipse(cr, {s * 0.5, s * 0.85}, s * 0.17, s * 0.12);
  FillShaded(cr, Hex(0xC98A45), {s * 0.44, s * 0.8}, s * 0.2, s * 0.018);
  for (const Pt c : {Pt{0.43, 0.74}, Pt{0.57, 0.74}, Pt{0.5, 0.72}}) {
    Ellipse(cr, {s * c.x, s * c.y}, s * 0.055, s * 0.035);
    FillFlat(cr, Hex(0xFFD23F), s * 0.012);
  }
  Ellipse(cr, {s * 0.5, s * 0.87}, s * 0.065, s * 0.065);
  FillShaded(cr, Hex(0xFFD23F), {s * 0.48, s * 0.85}, s * 0.08, s * 0.014);
}

// A twinkle for the bonus object's trail: a four-pointed glint in a soft glow, white so
// the particles tint it gold.
void Sparkle(cairo_t* cr, double s) {
  const Pt c{s / 2, s / 2};
  cairo_pattern_t* glow = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, s / 2);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_new_path(cr);
  const double r = s * 0.48, waist = s * 0.07;
  for (int j = 0; j < 4; ++j) {
    // Tips lie on the axes and the narrow waist points 45 degrees further on, which pulls the
    // sides in to a thin star.
    const double a = j * kPi / 2, b = a + kPi / 4;
    cairo_line_to(cr, c.x + std::cos(a) * r, c.y + std::sin(a) * r);
    cairo_line_to(cr, c.x + std::cos(b) * waist, c.y + std::sin(b) * waist);
  }
  cairo_close_path(cr);
  Color(cr, {1, 1, 1});
  cairo_fill(cr);
}

// The guiding hand: the index finger points up and to the left from the fist.
void Hand(cairo_t* cr, double s) {
  const Rgb skin = Hex(0xFFE0BD);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, s * 0.2, s * 0.14);
  cairo_line_to(cr, s * 0.56, s * 0.55);
  Color(cr, kInk);
  cairo_set_line_width(cr, s * 0.17);
  // Ink 0.17 s wide under skin 0.13 s wide leaves an outline of 0.02 s on each side, 3.2 units at
  // s 160. The fist comes later and hides the finger's lower end.
  cairo_stroke_preserve(cr);
  Color(cr, skin);
  cairo_set_line_width(cr, s * 0.13);
  cairo_stroke(cr);
  Ellipse(cr, {s * 0.66, s * 0.66}, s * 0.24, s * 0.2, 0.3);
  FillShaded(cr, skin, {s * 0.55, s * 0.55}, s * 0.3, s * 0.025);
  Ellipse(cr, {s * 0.22, s * 0.16}, s * 0.035, s * 0.03, 0.8);  // the nail
  Color(cr, {1, 1, 1}, 0.8);
  cairo_fill(cr);
}

// The painter receives only the context, not w and h. A lambda therefore has to repeat its
// picture's size, and the two must be changed together.
Picture P(std::string name, int w, int h, std::function<void(cairo_t*)> paint, int border = 0) {
  return MakePicture(std::move(name), w, h, std::move(paint), border);
}

}  // namespace

std::vector<Picture> PropPictures() {
  std::vector<Picture> v = Tiled("Field", int(kW), int(kH), 4, 4, 100, PaintField);
  v.push_back(P("PlaceNormal", 220, 220, [](cairo_t* cr) { Tile(cr, 220, Hex(0xFFF8E6), 0.45, Hex(0xFFFFFF), 0); }));
  v.push_back(P("PlaceSame", 220, 220, [](cairo_t* cr) {
    Tile(cr, 220, Hex(0xFFE98A), 0.75, Hex(0xFFD23F), 10);
    DashedOutline(cr, 220);
  }));
  v.push_back(P("PlaceTarget", 220, 220, [](cairo_t* cr) {
    Tile(cr, 220, Hex(0x9BEA7A), 0.8, Hex(0x4FC53A), 12);
    MergeRing(cr, 220);
  }));
  v.push_back(P("LevelBadge", 64, 64, [](cairo_t* cr) {
    Ellipse(cr, {32, 32}, 27, 27);
    FillFlat(cr, {1, 1, 1}, 5);
  }));
  v.push_back(P("Box_blue", 150, 150, [](cairo_t* cr) { Parcel(cr, 150, Hex(0x5AA0EB), Hex(0xFFE36E)); }));
  v.push_back(P("Box_yellow", 150, 150, [](cairo_t* cr) { Parcel(cr, 150, Hex(0xFFCF4A), Hex(0xE8465A)); }));
  v.push_back(P("SellBucket", 170, 170, [](cairo_t* cr) { Bucket(cr, 170); }));
  // The pivots are the tree's foot and the bush's middle.
  Picture tree = P("Tree", 180, 166, [](cairo_t* cr) { Tree(cr, {90, 162}, 110); });
  // The pivot is a fraction counted from the bottom: the foot is drawn at y 162 of 166, which
  // leaves 4 below it. Likewise the bush's middle at 38 of 60 leaves 22.
  tree.pivotY = 4.0 / 166;
  v.push_back(tree);
  Picture bush = P("Bush", 92, 60, [](cairo_t* cr) { Bush(cr, {46, 38}, 60); });
  bush.pivotY = 22.0 / 60;
  v.push_back(bush);
  const auto marker = [](Rgb fill, bool deco) {
    // The colour and shape are captured by value, because the returned painter outlives this
    // call's parameters.
    return [fill, deco](cairo_t* cr) {
      if (deco) {
        Star(cr, {20, 20}, 17, 0.5);
      } else {
        Ellipse(cr, {20, 20}, 15, 15);
      }
      FillFlat(cr, fill, 3);
    };
  };
  v.push_back(P("MarkerOn", 40, 40, marker(Hex(0xFFC93C), false)));
  v.push_back(P("MarkerOff", 40, 40, marker(Hex(0xF4F1E6), false)));
  v.push_back(P("MarkerDecoOn", 40, 40, marker(Hex(0xFF8A3C), true)));
  v.push_back(P("MarkerDecoOff", 40, 40, marker(Hex(0xFFE8CC), true)));
  v.push_back(P("Coin", 64, 64, [](cairo_t* cr) { Coin(cr, 64); }));
  v.push_back(P("Flag", 80, 120, [](cairo_t* cr) { Flag(cr, 80, 120, Hex(0xE8465A)); }));
  v.push_back(P("Flag_g", 80, 120, [](cairo_t* cr) { Flag(cr, 80, 120, Hex(0x4FC53A)); }));
  v.push_back(P("GoalLine", 112, 26, [](cairo_t* cr) { FinishLine(cr, 112, 26, Hex(0x2B2430), Hex(0xFFFFFF)); }));
  // The bird house's finish line: gold and cream.
  v.push_back(P("GoalLineHome", 112, 26, [](cairo_t* cr) { FinishLine(cr, 112, 26, Hex(0xE0A020), Hex(0xFFF6DA)); }));
  v.push_back(P("Shed", 200, 160, [](cairo_t* cr) { Shed(cr, 200, 160, false); }));
  v.push_back(P("Shed_bonus", 200, 160, [](cairo_t* cr) { Shed(cr, 200, 160, true); }));
  Picture hand = P("FingerClick", 160, 160, [](cairo_t* cr) { Hand(cr, 160); });
  hand.pivotX = 0.72, hand.pivotY = 0.3;  // the hand; the fingertip is up and to the left
  v.push_back(hand);
  v.push_back(P("BonusObject", 200, 200, [](cairo_t* cr) { BonusBalloon(cr, 200); }));
  v.push_back(P("Sparkle", 48, 48, [](cairo_t* cr) { Sparkle(cr, 48); }));
  v.push_back(P("Puff", 64, 64, [](cairo_t* cr) { Puff(cr, 64); }));
  v.push_back(P("Star", 48, 48, [](cairo_t* cr) {
    Star(cr, {24, 24}, 21, 0.45);
    FillFlat(cr, Hex(0xFFE37A), 3);
  }));
  Picture buy = P("ButtonBuy", 330, 190, [](cairo_t* cr) { PillButton(cr, 330, 190, Hex(0xFFA62B)); });
  for (int& b : buy.border) b = 56;
  v.push_back(buy);
  v.push_back(P("ButtonBlue", 150, 150, [](cairo_t* cr) { Round(cr, 150, Hex(0x4FA6F0)); }));
  v.push_back(P("ButtonGreen", 150, 150, [](cairo_t* cr) { Round(cr, 150, Hex(0x5CC94A)); }));
  v.push_back(P("ButtonPink", 150, 150, [](cairo_t* cr) { Round(cr, 150, Hex(0xF58AC0)); }));
  v.push_back(P("ButtonGrey", 150, 150, [](cairo_t* cr) { Round(cr, 150, Hex(0x9AA3B5)); }));
  v.push_back(P("IconShop", 96, 96, [](cairo_t* cr) { IconShop(cr, 96); }));
  v.push_back(P("IconSpeedUp", 96, 96, [](cairo_t* cr) { IconSpeed(cr, 96); }));
  v.push_back(P("IconAlbum", 96, 96, [](cairo_t* cr) { IconAlbum(cr, 96); }));
  v.push_back(P("IconOption", 96, 96, [](cairo_t* cr) { IconOption(cr, 96); }));
  v.push_back(P("LevelStar", 130, 130, [](cairo_t* cr) {
    Star(cr, {65, 68}, 60, 0.62);
    FillShaded(cr, Hex(0x4F8FEA), {45, 35}, 80, 7);
  }));
  return v;
}

}  // namespace assetgen
