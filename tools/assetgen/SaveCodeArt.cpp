#include "SaveCodeArt.h"

#include <cmath>
#include <string>

#include "Draw.h"

namespace assetgen {

namespace {

Picture P(std::string name, int w, int h, std::function<void(cairo_t*)> paint) {
  return MakePicture(std::move(name), w, h, std::move(paint), 0);
}

// A white sheet with its corner folded and three lines of "code" on it.
void Sheet(cairo_t* cr, double x, double y, double w, double h, double line) {
  const double fold = w * 0.28;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w - fold, y);
  cairo_line_to(cr, x + w, y + fold);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillFlat(cr, {1, 1, 1}, line);
  cairo_move_to(cr, x + w - fold, y);
  cairo_line_to(cr, x + w - fold, y + fold);
  cairo_line_to(cr, x + w, y + fold);
  Color(cr, kInk);
  cairo_set_line_width(cr, line * 0.8);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, line * 0.9);
  Color(cr, Hex(0x4A90D9));
  for (int i = 0; i < 3; ++i) {
    const double ly = y + h * (0.45 + 0.17 * i);
    cairo_move_to(cr, x + w * 0.2, ly);
    cairo_line_to(cr, x + w * (i == 2 ? 0.55 : 0.8), ly);
    cairo_stroke(cr);
  }
}

// Two sheets, one over the other: copy.
void IconCopy(cairo_t* cr, double s) {
  Sheet(cr, s * 0.14, s * 0.08, s * 0.5, s * 0.62, s * 0.05);
  Sheet(cr, s * 0.36, s * 0.3, s * 0.5, s * 0.62, s * 0.05);
}

// A clipboard with its clip and a sheet on it: paste.
void IconPaste(cairo_t* cr, double s) {
  RoundedRect(cr, s * 0.16, s * 0.14, s * 0.68, s * 0.8, s * 0.08);
  FillFlat(cr, Hex(0xC98A4B), s * 0.05);
  Sheet(cr, s * 0.26, s * 0.26, s * 0.48, s * 0.6, s * 0.04);
  RoundedRect(cr, s * 0.34, s * 0.06, s * 0.32, s * 0.16, s * 0.05);
  FillFlat(cr, Hex(0xC9CED8), s * 0.04);
}

// A sheet between two arrows going round: the save goes from one device to another.
void IconSaveCode(cairo_t* cr, double s) {
  Sheet(cr, s * 0.3, s * 0.2, s * 0.4, s * 0.52, s * 0.05);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side = 0; side < 2; ++side) {
    cairo_new_path(cr);
    const double a0 = side ? -kPi * 0.15 : kPi * 0.85, a1 = side ? kPi * 0.35 : kPi * 1.35;
    cairo_arc(cr, s * 0.5, s * 0.48, s * 0.4, a0, a1);
    Color(cr, kInk);
    cairo_set_line_width(cr, s * 0.13);
    cairo_stroke_preserve(cr);
    Color(cr, {1, 1, 1});
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
    // The arrowhead at the arc's end.
    const double ex = s * 0.5 + std::cos(a1) * s * 0.4, ey = s * 0.48 + std::sin(a1) * s * 0.4;
    const double tx = -std::sin(a1), ty = std::cos(a1);  // the way the arc goes on
    cairo_new_path(cr);
    cairo_move_to(cr, ex + tx * s * 0.12, ey + ty * s * 0.12);
    cairo_line_to(cr, ex - ty * s * 0.1, ey + tx * s * 0.1);
    cairo_line_to(cr, ex + ty * s * 0.1, ey - tx * s * 0.1);
    cairo_close_path(cr);
    FillFlat(cr, {1, 1, 1}, s * 0.04);
  }
}

}  // namespace

std::vector<Picture> SaveCodePictures() {
  return {
      P("IconCopy", 96, 96, [](cairo_t* cr) { IconCopy(cr, 96); }),
      P("IconPaste", 96, 96, [](cairo_t* cr) { IconPaste(cr, 96); }),
      P("IconSaveCode", 96, 96, [](cairo_t* cr) { IconSaveCode(cr, 96); }),
  };
}

}  // namespace assetgen
