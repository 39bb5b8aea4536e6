/*
 * Paints the popups' pictures with cairo and lists them by name and size. UiKitPictures pairs each
 * name with a lambda that calls one of the painters below, or a shared one, and hands it the
 * picture's size a second time, so the two sets of numbers must change together. The painters
 * measure in pixels from the top left corner, with y growing downwards, and build a picture from
 * back to front: shadow, body, then sign. Path, colour and line settings live in the cairo context
 * they are given, so the order of the calls within a painter matters.
 */
#include "UiKit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AppIcon.h"
#include "Draw.h"

namespace assetgen {

namespace {

Picture P(std::string name, int w, int h, std::function<void(cairo_t*)> paint, int border = 0) {
  return MakePicture(std::move(name), w, h, std::move(paint), border);
}

// The shadow has the body's size but lies lower, and goes first so that the body covers all but
// its lower edge. At 160 pixels it runs from 10 to 156 and the body from 6 to 150, which leaves 6
// pixels of shadow below.
void Panel(cairo_t* cr, double s, Rgb top, Rgb bottom, double radius) {
  RoundedRect(cr, 6, 10, s - 12, s - 14, radius);
  Color(cr, {0, 0, 0}, 0.25);
  cairo_fill(cr);
  RoundedRect(cr, 6, 6, s - 12, s - 16, radius);
  FillVertical(cr, top, bottom, 6, s - 10, 6);
}

void Ribbon(cairo_t* cr, double w, double h) {
  const Rgb red = Hex(0xE8465A), dark = Darker(red, 0.3);
  for (int side = 0; side < 2; ++side) {  // the folded ends
    // Both ends share one outline, mirrored by side. The first and last corners are the inner
    // edge, hidden later by the band; the point at h * 0.62 is the notch, 20 pixels in from the
    // outer edge on either side.
    const double x = side ? w - 70 : 0;
    cairo_move_to(cr, x + (side ? 0 : 70), h * 0.3);
    cairo_line_to(cr, x + (side ? 70 : 0), h * 0.3);
    cairo_line_to(cr, x + (side ? 50 : 20), h * 0.62);
    cairo_line_to(cr, x + (side ? 70 : 0), h * 0.95);
    cairo_line_to(cr, x + (side ? 0 : 70), h * 0.95);
    cairo_close_path(cr);
    FillFlat(cr, dark, 5);
  }
  // The band comes after the ends and covers their inner 30 pixels: at a width of 420 it spans 40
  // to 380, while the ends span 0 to 70 and 350 to 420. It stops at about 92 of 110 pixels in
  // height, so the ends hang out below it.
  RoundedRect(cr, 40, 6, w - 80, h * 0.78, 14);
  FillVertical(cr, Lighter(red, 0.2), red, 6, h * 0.8, 6);
}

void Close(cairo_t* cr, double s) {
  // A darker disc 4 pixels lower than the red one shows as a rim beneath it, which makes the
  // button look raised.
  Ellipse(cr, {s / 2, s / 2 + 3}, s * 0.44, s * 0.44);
  Color(cr, Darker(Hex(0xE8465A), 0.35));
  cairo_fill(cr);
  Ellipse(cr, {s / 2, s / 2 - 1}, s * 0.44, s * 0.44);
  FillVertical(cr, Lighter(Hex(0xE8465A), 0.25), Hex(0xE8465A), 0, s, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The two strokes of the cross run from 0.31 to 0.67 of the height, so they meet at 0.49: pixel
  // 49 of 100, the centre of the red disc, which also sits one pixel above the middle.
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, s * 0.33, s * (i ? 0.67 : 0.31));
    cairo_line_to(cr, s * 0.67, s * (i ? 0.31 : 0.67));
  }
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, s * 0.11);
  cairo_stroke(cr);
}

// The camera's body ends at 0.68 of the width, exactly where the lens begins, so that the two
// white shapes touch. All measures are fractions of s, since the same sign serves at 96 pixels
// alone and at 64 on the ad button.
void Video(cairo_t* cr, double s) {
  RoundedRect(cr, s * 0.12, s * 0.25, s * 0.56, s * 0.5, s * 0.08);
  FillFlat(cr, {1, 1, 1}, 4);
  cairo_move_to(cr, s * 0.68, s * 0.42);
  cairo_line_to(cr, s * 0.9, s * 0.28);
  cairo_line_to(cr, s * 0.9, s * 0.72);
  cairo_line_to(cr, s * 0.68, s * 0.58);
  cairo_close_path(cr);
  FillFlat(cr, {1, 1, 1}, 4);
  // The play mark goes last, over the white body, in the same green that the ad button is given.
  cairo_move_to(cr, s * 0.33, s * 0.38);
  cairo_line_to(cr, s * 0.5, s * 0.5);
  cairo_line_to(cr, s * 0.33, s * 0.62);
  cairo_close_path(cr);
  Color(cr, Hex(0x5CC94A));
  cairo_fill(cr);
}

void Switch(cairo_t* cr, double w, double h, bool on) {
  // A corner radius of half the height turns the rectangle into a pill.
  RoundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
  FillVertical(cr, on ? Hex(0x7EDB6A) : Hex(0xC9CED8), on ? Hex(0x4FB83E) : Hex(0xA9AFBB), 4, h - 4, 5);
  // The knob's centre keeps half the height from its end of the switch: at 150 by 76 it stands at
  // 112 when on and at 38 when off.
  Ellipse(cr, {on ? w - h / 2 : h / 2, h / 2}, h * 0.36, h * 0.36);
  FillShaded(cr, {1, 1, 1}, {h * 0.4, h * 0.3}, h * 0.5, 5);
}

// Eight dots, 45 degrees apart, starting at the right and going clockwise. They grow from 0.05 to
// 0.106 of the size and from 0.3 to 0.93 in opacity, so the largest ends up next to the smallest
// and the ring reads as turning even in a still picture.
void Loading(cairo_t* cr, double s) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    Ellipse(cr, {s / 2 + std::cos(a) * s * 0.34, s / 2 + std::sin(a) * s * 0.34}, s * (0.05 + 0.008 * i),
            s * (0.05 + 0.008 * i));
    Color(cr, {1, 1, 1}, 0.3 + 0.09 * i);
    cairo_fill(cr);
  }
}

void Badge5X(cairo_t* cr, double s) {
  cairo_new_path(cr);
  // Twenty-four points, 15 degrees apart, alternate between the outer and the inner radius and
  // give twelve rays. After cairo_new_path the first cairo_line_to merely sets the starting point.
  for (int j = 0; j < 24; ++j) {
    const double a = j * kPi / 12;
    const double d = j % 2 ? s * 0.36 : s * 0.46;
    cairo_line_to(cr, s / 2 + std::cos(a) * d, s / 2 + std::sin(a) * d);
  }
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xFFB830), {s * 0.35, s * 0.3}, s * 0.5, 5);
  // "x5" drawn as strokes, so that no font is needed.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, s * 0.24, s * 0.42), cairo_line_to(cr, s * 0.4, s * 0.62);
  cairo_move_to(cr, s * 0.4, s * 0.42), cairo_line_to(cr, s * 0.24, s * 0.62);
  // The five is one line: the top bar from right to left, the short stem down, then the belly in
  // two curves, the second starting where the first ends.
  cairo_move_to(cr, s * 0.72, s * 0.3), cairo_line_to(cr, s * 0.54, s * 0.3), cairo_line_to(cr, s * 0.52, s * 0.46);
  cairo_curve_to(cr, s * 0.7, s * 0.4, s * 0.78, s * 0.58, s * 0.66, s * 0.68);
  cairo_curve_to(cr, s * 0.6, s * 0.73, s * 0.52, s * 0.7, s * 0.5, s * 0.66);
  Color(cr, kInk);
  cairo_set_line_width(cr, s * 0.12);
  // The path is kept and stroked again in white and thinner, which leaves a dark rim of 0.025 of
  // the size on both sides, about 3 pixels at 128.
  cairo_stroke_preserve(cr);
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke(cr);
}

// An open door with an arrow stepping out of it: leave the game.
void IconExit(cairo_t* cr, double s) {
  RoundedRect(cr, s * 0.16, s * 0.16, s * 0.4, s * 0.68, s * 0.05);
  FillFlat(cr, {1, 1, 1}, 5);
  // The door leaf shares the frame's left edge as its hinge. Its free edge sits lower, from 0.26
  // to 0.92 against 0.16 to 0.84 at the hinge, so that it seems to swing towards the viewer.
  cairo_move_to(cr, s * 0.16, s * 0.16);
  cairo_line_to(cr, s * 0.38, s * 0.26);
  cairo_line_to(cr, s * 0.38, s * 0.92);
  cairo_line_to(cr, s * 0.16, s * 0.84);
  cairo_close_path(cr);
  FillFlat(cr, Hex(0xFFC33B), 4);
  Ellipse(cr, {s * 0.33, s * 0.56}, s * 0.03, s * 0.03);
  Color(cr, kInk);
  cairo_fill(cr);
  // The shaft starts at 0.5, inside the frame that ends at 0.56, and is drawn after it, so the
  // arrow crosses the doorway. Shaft and head are stroked together as one path.
  cairo_move_to(cr, s * 0.5, s * 0.5);
  cairo_line_to(cr, s * 0.86, s * 0.5);
  cairo_move_to(cr, s * 0.74, s * 0.37);
  cairo_line_to(cr, s * 0.87, s * 0.5);
  cairo_line_to(cr, s * 0.74, s * 0.63);
  OutlinedStroke(cr, s * 0.09);
}

// A rounded "go on" triangle: keep playing.
void IconPlay(cairo_t* cr, double s) {
  cairo_move_to(cr, s * 0.3, s * 0.2);
  cairo_line_to(cr, s * 0.8, s * 0.5);
  cairo_line_to(cr, s * 0.3, s * 0.8);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillFlat(cr, {1, 1, 1}, 6);
}

// A small round bird peeking out of a place, coloured c.
void TinyBird(cairo_t* cr, Pt c, double r, Rgb body) {
  // Here c is the centre and body the colour; the shapes are fractions of the radius r, so the
  // bird scales as a whole, while the outline widths stay fixed.
  Ellipse(cr, {c.x, c.y + r * 0.1}, r, r * 0.92);
  FillShaded(cr, body, {c.x - r * 0.3, c.y - r * 0.4}, r, 3);
  Ellipse(cr, {c.x, c.y + r * 0.38}, r * 0.55, r * 0.42);
  Color(cr, Lighter(body, 0.6));
  cairo_fill(cr);
  // The step of 2 gives the sides -1 and 1, one eye left and one right of the centre.
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, {c.x + side * r * 0.34, c.y - r * 0.15}, r * 0.11, r * 0.13);
    Color(cr, kInk);
    cairo_fill(cr);
  }
  // The beak overlaps the top of the pale belly and must therefore be drawn after it.
  cairo_move_to(cr, c.x - r * 0.16, c.y + r * 0.02);
  cairo_line_to(cr, c.x + r * 0.16, c.y + r * 0.02);
  cairo_line_to(cr, c.x, c.y + r * 0.24);
  cairo_close_path(cr);
  FillFlat(cr, Hex(0xFFA62B), 2);
}

// A board of six places, every one taken, with a warning badge: no room to buy.
void BoardFull(cairo_t* cr, double w, double h) {
  // The shadow ends 8 pixels below the board, at 292 against 284 for a height of 300, and is
  // painted first so that just this strip shows.
  RoundedRect(cr, 8, 14, w - 16, h - 22, 34);
  Color(cr, {0, 0, 0}, 0.2);
  cairo_fill(cr);
  RoundedRect(cr, 8, 8, w - 16, h - 24, 34);
  FillVertical(cr, Hex(0xA6DE86), Hex(0x7FC761), 8, h - 16, 6);
  const Rgb birds[6] = {Hex(0xF2C231), Hex(0x4FA6F0), Hex(0xE8465A), Hex(0x5CC94A), Hex(0xF58AC0), Hex(0xFF8A3C)};
  // What is left inside the margins is split into three columns and two rows: at 380 by 300 a cell
  // is about 103 by 110.
  const double cellW = (w - 70) / 3, cellH = (h - 80) / 2;
  for (int i = 0; i < 6; ++i) {
    // Places count along the rows: number 4 is column 1, row 1, and starts at about 138 across and
    // 140 down.
    const double x = 35 + (i % 3) * cellW, y = 30 + (i / 3) * cellH;
    RoundedRect(cr, x + 6, y + 6, cellW - 12, cellH - 12, 18);
    Color(cr, Hex(0xFFF8E6), 0.75);
    // The path is kept so that the white edge can be stroked along the same outline.
    cairo_fill_preserve(cr);
    Color(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The smaller side of the cell sets the radius, here about 31, so the bird fits whichever way
    // the cell is longer.
    TinyBird(cr, {x + cellW / 2, y + cellH / 2 + 4}, std::min(cellW, cellH) * 0.3, birds[i]);
  }
  // The badge is placed from the right edge and drawn last, so that it lies over the corner of the
  // top right place.
  const Pt badge{w - 52, 50};
  Ellipse(cr, badge, 40, 40);
  FillShaded(cr, Hex(0xE8465A), {badge.x - 12, badge.y - 14}, 40, 5);
  cairo_move_to(cr, badge.x, badge.y - 20);
  cairo_line_to(cr, badge.x, badge.y + 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  // The dot of the exclamation mark takes the white already set for the stroke. It starts 14
  // pixels below the badge's centre, while the bar with its round cap ends at 9, so a gap stays
  // between them.
  Ellipse(cr, {badge.x, badge.y + 20}, 6, 6);
  cairo_fill(cr);
}

// A quaver, the music switch's sign.
void Note(cairo_t* cr, Pt c, double s, Rgb ink) {
  // Here c is the centre of the sign and s its size. The parameters match those of Speaker, since
  // SignedSwitch takes either function as its sign.
  Ellipse(cr, {c.x - s * 0.14, c.y + s * 0.24}, s * 0.17, s * 0.13, -0.35);
  Color(cr, ink);
  cairo_fill(cr);
  cairo_move_to(cr, c.x + s * 0.01, c.y + s * 0.22);
  cairo_line_to(cr, c.x + s * 0.01, c.y - s * 0.32);
  // The flag goes on from the top of the stem in the same path, so the round join applies where
  // they meet.
  cairo_curve_to(cr, c.x + s * 0.12, c.y - s * 0.18, c.x + s * 0.3, c.y - s * 0.16, c.x + s * 0.26, c.y + s * 0.02);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, s * 0.09);
  cairo_stroke(cr);
}

// A speaker with two sound waves, the sound switch's sign.
void Speaker(cairo_t* cr, Pt c, double s, Rgb ink) {
  cairo_move_to(cr, c.x - s * 0.34, c.y - s * 0.1);
  cairo_line_to(cr, c.x - s * 0.18, c.y - s * 0.1);
  cairo_line_to(cr, c.x + s * 0.02, c.y - s * 0.28);
  cairo_line_to(cr, c.x + s * 0.02, c.y + s * 0.28);
  cairo_line_to(cr, c.x - s * 0.18, c.y + s * 0.1);
  cairo_line_to(cr, c.x - s * 0.34, c.y + s * 0.1);
  cairo_close_path(cr);
  Color(cr, ink);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The same outline is filled and then stroked thinly with round joins, which softens the
  // speaker's corners.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s * 0.07);
  // The waves have radii of 0.25 and 0.38 of the size and open to the right, from -0.8 to 0.8
  // radians, about 46 degrees up and down.
  for (int i = 1; i <= 2; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x + s * 0.04, c.y, s * (0.12 + 0.13 * i), -0.8, 0.8);
    cairo_stroke(cr);
  }
}

// A switch whose knob carries its sign: green with the knob right when on; grey with the
// knob left and the sign struck through when muted, so it reads without colour too.
void SignedSwitch(cairo_t* cr, double w, double h, bool on, void (*sign)(cairo_t*, Pt, double, Rgb)) {
  RoundedRect(cr, 5, 9, w - 10, h - 12, (h - 12) / 2);
  Color(cr, {0, 0, 0}, 0.22);
  cairo_fill(cr);
  RoundedRect(cr, 5, 5, w - 10, h - 14, (h - 14) / 2);
  FillVertical(cr, on ? Hex(0x7EDB6A) : Hex(0xC9CED8), on ? Hex(0x4FB83E) : Hex(0xA3AAB7), 5, h - 9, 6);
  // The knob is 7 pixels smaller in radius than the pill's round end and shares its centre: at 240
  // by 124 the radius is 48, and the centre stands at 180 when on or 60 when off, 60 down.
  const double r = (h - 14) / 2 - 7;
  const Pt knob{on ? w - 5 - (h - 14) / 2 : 5 + (h - 14) / 2, 5 + (h - 14) / 2};
  Ellipse(cr, {knob.x, knob.y + 3}, r, r);
  Color(cr, {0, 0, 0}, 0.18);
  cairo_fill(cr);
  Ellipse(cr, knob, r, r);
  FillShaded(cr, {1, 1, 1}, {knob.x - r * 0.3, knob.y - r * 0.4}, r, 5);
  const Rgb ink = on ? Hex(0x3E9A30) : Hex(0x8C93A1);
  // The sign is sized from the knob, not from the switch, so that it keeps its proportion to the
  // white disc: about 70 pixels for a radius of 48.
  sign(cr, knob, r * 1.45, ink);
  // The switch that is on ends here; what follows is the stroke through the sign.
  if (on) return;
  cairo_move_to(cr, knob.x - r * 0.62, knob.y - r * 0.62);
  cairo_line_to(cr, knob.x + r * 0.62, knob.y + r * 0.62);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, r * 0.34);
  // A wider white line goes under the red one and separates it from the grey sign. The path has to
  // be kept for the second stroke.
  cairo_stroke_preserve(cr);
  Color(cr, Hex(0xE8465A));
  cairo_set_line_width(cr, r * 0.18);
  cairo_stroke(cr);
}

// A slider's groove, its filled part and its knob: a sunken grey pill, a green one laid
// over it up to the value, and a white knob with a green heart, as the switches have.
void SliderGroove(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
  // Track and fill share this shape and size, so one lies exactly over the other. The colours make
  // the difference: the grey is darker at the top and looks sunken, the green lighter at the top
  // and looks raised.
  RoundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
  FillVertical(cr, top, bottom, 4, h - 4, 4);
}

void SliderKnob(cairo_t* cr, double s) {
  // The shadow is the knob's own disc moved 4 pixels down; at 96 pixels it ends at about 90 and
  // stays inside the picture.
  Ellipse(cr, {s / 2, s / 2 + 4}, s * 0.4, s * 0.4);
  Color(cr, {0, 0, 0}, 0.22);
  cairo_fill(cr);
  Ellipse(cr, {s / 2, s / 2}, s * 0.4, s * 0.4);
  FillShaded(cr, {1, 1, 1}, {s * 0.4, s * 0.32}, s * 0.42, 5);
  Ellipse(cr, {s / 2, s / 2}, s * 0.13, s * 0.13);
  Color(cr, Hex(0x4FB83E));
  cairo_fill(cr);
}

// A plump five-pointed star: rate the game.
void IconRateUs(cairo_t* cr, double s) {
  // Ten points, 36 degrees apart, alternate between tips and notches. The start at -90 degrees
  // puts the first tip at the top.
  cairo_new_path(cr);
  for (int j = 0; j < 10; ++j) {
    const double a = -kPi / 2 + j * kPi / 5;
    const double d = j % 2 ? s * 0.2 : s * 0.42;
    // The centre lies at 0.53 of the height because the star reaches less far down than up: its
    // tips run from 0.11 to about 0.87, which is close to the middle.
    cairo_line_to(cr, s / 2 + std::cos(a) * d, s * 0.53 + std::sin(a) * d);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillShaded(cr, {1, 1, 1}, {s * 0.4, s * 0.35}, s * 0.45, 6);
}

// An arrow rising out of an open tray: hand the picture on.
void IconShare(cairo_t* cr, double s) {
  // The tray's rim stops at 0.3 and 0.7 of the width and leaves a gap, through which the arrow at
  // 0.5 rises.
  cairo_move_to(cr, s * 0.3, s * 0.46);
  cairo_line_to(cr, s * 0.18, s * 0.46);
  cairo_line_to(cr, s * 0.18, s * 0.84);
  cairo_line_to(cr, s * 0.82, s * 0.84);
  cairo_line_to(cr, s * 0.82, s * 0.46);
  cairo_line_to(cr, s * 0.7, s * 0.46);
  OutlinedStroke(cr, s * 0.09);
  cairo_move_to(cr, s * 0.5, s * 0.62);
  cairo_line_to(cr, s * 0.5, s * 0.14);
  cairo_move_to(cr, s * 0.34, s * 0.29);
  cairo_line_to(cr, s * 0.5, s * 0.13);
  cairo_line_to(cr, s * 0.66, s * 0.29);
  OutlinedStroke(cr, s * 0.09);
}

// A padlock: the shackle over a golden body with its keyhole.
void IconLock(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  // The half circle runs over the top from 0.24 to 0.76 of the width, and the line after it forms
  // the right leg. The left leg is a separate line that ends where the arc began.
  cairo_arc(cr, w / 2, h * 0.42, w * 0.26, M_PI, 2 * M_PI);
  cairo_line_to(cr, w * 0.76, h * 0.5);
  cairo_move_to(cr, w * 0.24, h * 0.5);
  cairo_line_to(cr, w * 0.24, h * 0.42);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Color(cr, Hex(0x2B2430));
  cairo_set_line_width(cr, w * 0.17);
  // The kept path is stroked again in grey and thinner, leaving a dark rim of 0.04 of the width on
  // both sides.
  cairo_stroke_preserve(cr);
  Color(cr, Hex(0xC9CED8));
  cairo_set_line_width(cr, w * 0.09);
  cairo_stroke(cr);
  // The body starts at 0.46 of the height and is drawn after the shackle, whose legs reach down to
  // 0.5, so their ends are hidden.
  RoundedRect(cr, w * 0.1, h * 0.46, w * 0.8, h * 0.48, w * 0.12);
  FillVertical(cr, Hex(0xFFD75A), Hex(0xE7A51C), h * 0.46, h * 0.94, 5);
  // The round top of the keyhole and the widening slot under it form one path and are filled
  // together.
  Ellipse(cr, {w / 2, h * 0.64}, w * 0.08, w * 0.08);
  cairo_move_to(cr, w * 0.46, h * 0.66);
  cairo_line_to(cr, w * 0.54, h * 0.66);
  cairo_line_to(cr, w * 0.56, h * 0.82);
  cairo_line_to(cr, w * 0.44, h * 0.82);
  cairo_close_path(cr);
  Color(cr, Hex(0x6B4A10));
  cairo_fill(cr);
}

// A price tag, pointed on its left with a punched hole, for "-20 %".
void TagDiscount(cairo_t* cr, double w, double h) {
  const Rgb red = Hex(0xE8465A);
  // The point's slant is measured by the height, not the width, so a longer tag keeps the same
  // tip.
  cairo_move_to(cr, 6, h / 2);
  cairo_line_to(cr, h * 0.42, 6);
  cairo_line_to(cr, w - 14, 6);
  // Both control points sit in the corner itself, which rounds it off; the lower right corner is
  // made the same way.
  cairo_curve_to(cr, w - 4, 6, w - 4, 6, w - 4, 16);
  cairo_line_to(cr, w - 4, h - 16);
  cairo_curve_to(cr, w - 4, h - 6, w - 4, h - 6, w - 14, h - 6);
  cairo_line_to(cr, h * 0.42, h - 6);
  cairo_close_path(cr);
  FillVertical(cr, Lighter(red, 0.2), red, 6, h - 6, 5);
  // The hole is a white disc painted on the tag, not an opening in it.
  Ellipse(cr, {h * 0.4, h / 2}, h * 0.08, h * 0.08);
  Color(cr, {1, 1, 1});
  cairo_fill(cr);
}

}  // namespace

// The lambdas capture nothing, so a picture can be painted at any later time without depending on
// this function's locals. Names are written out here one by one, and a new picture needs its own
// entry.
std::vector<Picture> UiKitPictures() {
  return {
      P(
          "Panel", 160, 160, [](cairo_t* cr) { Panel(cr, 160, Hex(0xFFF7E8), Hex(0xFBE3C0), 36); }, 60),
      P(
          "PanelInner", 96, 96, [](cairo_t* cr) { Panel(cr, 96, Hex(0xFFFFFF), Hex(0xF1F4FA), 22); }, 34),
      P(
          "ListRow", 96, 96, [](cairo_t* cr) { Panel(cr, 96, Hex(0xE9F6FF), Hex(0xD2EAFB), 22); }, 34),
      P("Ribbon", 420, 110, [](cairo_t* cr) { Ribbon(cr, 420, 110); }),
      P("ButtonClose", 100, 100, [](cairo_t* cr) { Close(cr, 100); }),
      P(
          "ButtonGreenWide", 300, 120, [](cairo_t* cr) { PillButton(cr, 300, 120, Hex(0x5CC94A)); }, 46),
      P(
          "ButtonYellowWide", 300, 120, [](cairo_t* cr) { PillButton(cr, 300, 120, Hex(0xFFC33B)); }, 46),
      P(
          "ButtonRedWide", 300, 120, [](cairo_t* cr) { PillButton(cr, 300, 120, Hex(0xE8465A)); }, 46),
      P(
          "ButtonAd", 300, 120,
          [](cairo_t* cr) {
            PillButton(cr, 300, 120, Hex(0x5CC94A));
            // Moves the origin so that the 64-pixel camera starts 18 pixels from the left and 22
            // from the top. The shift stays in force, so anything drawn after the camera would be
            // moved as well.
            cairo_translate(cr, 18, 22);
            Video(cr, 64);
          },
          46),
      P("IconVideo", 96, 96, [](cairo_t* cr) { Video(cr, 96); }),
      P("SwitchOn", 150, 76, [](cairo_t* cr) { Switch(cr, 150, 76, true); }),
      P("SwitchOff", 150, 76, [](cairo_t* cr) { Switch(cr, 150, 76, false); }),
      P("SwitchMusicOn", 240, 124, [](cairo_t* cr) { SignedSwitch(cr, 240, 124, true, Note); }),
      P("SwitchMusicOff", 240, 124, [](cairo_t* cr) { SignedSwitch(cr, 240, 124, false, Note); }),
      P("SwitchSoundOn", 240, 124, [](cairo_t* cr) { SignedSwitch(cr, 240, 124, true, Speaker); }),
      P("SwitchSoundOff", 240, 124, [](cairo_t* cr) { SignedSwitch(cr, 240, 124, false, Speaker); }),
      P(
          "SliderTrack", 120, 40, [](cairo_t* cr) { SliderGroove(cr, 120, 40, Hex(0xA9AFBB), Hex(0xC9CED8)); }, 18),
      P(
          "SliderFill", 120, 40, [](cairo_t* cr) { SliderGroove(cr, 120, 40, Hex(0x7EDB6A), Hex(0x4FB83E)); }, 18),
      P("SliderKnob", 96, 96, [](cairo_t* cr) { SliderKnob(cr, 96); }),
      P("IconRateUs", 96, 96, [](cairo_t* cr) { IconRateUs(cr, 96); }),
      P("IconShare", 96, 96, [](cairo_t* cr) { IconShare(cr, 96); }),
      P("LogoIcon", 160, 160, [](cairo_t* cr) { PaintAppIcon(cr, 160); }),
      P("LoadingIcon", 128, 128, [](cairo_t* cr) { Loading(cr, 128); }),
      P("Badge5X", 128, 128, [](cairo_t* cr) { Badge5X(cr, 128); }),
      P("IconExit", 96, 96, [](cairo_t* cr) { IconExit(cr, 96); }),
      P("IconPlay", 96, 96, [](cairo_t* cr) { IconPlay(cr, 96); }),
      P("IconBoardFull", 380, 300, [](cairo_t* cr) { BoardFull(cr, 380, 300); }),
      P("IconLock", 112, 124, [](cairo_t* cr) { IconLock(cr, 112, 124); }),
      P("TagDiscount", 150, 76, [](cairo_t* cr) { TagDiscount(cr, 150, 76); }),
  };
}

}  // namespace assetgen
