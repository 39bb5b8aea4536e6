#pragma once
// Drawing helpers shared by the painters: colours, shapes, and fills with the game's dark
// outline and soft shading.
#include <cairo.h>

#include <cmath>

#include "BirdKind.h"

namespace assetgen {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kInk = Hex(0x2B2430);

struct Pt {
  double x, y;
};

inline Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb Lighter(Rgb c, double t = 0.35) { return Mix(c, {1, 1, 1}, t); }
inline Rgb Darker(Rgb c, double t = 0.35) { return Mix(c, {0, 0, 0}, t); }
inline void Color(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

inline void Ellipse(cairo_t* cr, Pt c, double rx, double ry, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

inline void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Fills the current path with a soft light from `light`, then outlines it.
inline void FillShaded(cairo_t* cr, Rgb c, Pt light, double radius, double line) {
  cairo_pattern_t* g = cairo_pattern_create_radial(light.x, light.y, radius * 0.1, light.x, light.y, radius * 1.6);
  const Rgb hi = Lighter(c, 0.3), lo = Darker(c, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Color(cr, kInk);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// A white stroke with the game's dark outline, as the HUD's icons are drawn.
inline void OutlinedStroke(cairo_t* cr, double line) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Color(cr, kInk);
  cairo_set_line_width(cr, line + 8);
  cairo_stroke_preserve(cr);
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

inline void FillFlat(cairo_t* cr, Rgb c, double line) {
  Color(cr, c);
  cairo_fill_preserve(cr);
  Color(cr, kInk);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// A top-to-bottom gradient fill with an outline (line 0: none).
inline void FillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double line) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  if (line > 0) {
    cairo_fill_preserve(cr);
    Color(cr, kInk);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
  cairo_pattern_destroy(g);
}

// A five-pointed star path round c, points at radius r, the inner corners at r * inner.
inline void Star(cairo_t* cr, Pt c, double r, double inner) {
  cairo_new_path(cr);
  for (int j = 0; j < 10; ++j) {
    const double a = -kPi / 2 + j * kPi / 5;
    const double d = j % 2 ? r * inner : r;
    if (j == 0)
      cairo_move_to(cr, c.x + std::cos(a) * d, c.y + std::sin(a) * d);
    else
      cairo_line_to(cr, c.x + std::cos(a) * d, c.y + std::sin(a) * d);
  }
  cairo_close_path(cr);
}

// A raised pill-shaped button with a shine, its shadow below it.
inline void PillButton(cairo_t* cr, double w, double h, Rgb c) {
  const double r = (w < h ? w : h) * 0.3;
  RoundedRect(cr, 4, 10, w - 8, h - 14, r);
  Color(cr, Darker(c, 0.35));
  cairo_fill(cr);
  RoundedRect(cr, 4, 4, w - 8, h - 16, r);
  FillVertical(cr, Lighter(c, 0.25), c, 4, h - 12, 6);
  RoundedRect(cr, 16, 12, w - 32, (h - 16) * 0.32, r / 2);
  Color(cr, {1, 1, 1}, 0.25);
  cairo_fill(cr);
}

}  // namespace assetgen
