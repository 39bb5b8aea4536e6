#include "UiKit.h"

#include <cmath>
#include <string>

#include "Draw.h"

namespace assetgen {

namespace {

Picture P(std::string name, int w, int h, std::function<void(cairo_t*)> paint, int border = 0) {
  return MakePicture(std::move(name), w, h, std::move(paint), border);
}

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
    const double x = side ? w - 70 : 0;
    cairo_move_to(cr, x + (side ? 0 : 70), h * 0.3);
    cairo_line_to(cr, x + (side ? 70 : 0), h * 0.3);
    cairo_line_to(cr, x + (side ? 50 : 20), h * 0.62);
    cairo_line_to(cr, x + (side ? 70 : 0), h * 0.95);
    cairo_line_to(cr, x + (side ? 0 : 70), h * 0.95);
    cairo_close_path(cr);
    FillFlat(cr, dark, 5);
  }
  RoundedRect(cr, 40, 6, w - 80, h * 0.78, 14);
  FillVertical(cr, Lighter(red, 0.2), red, 6, h * 0.8, 6);
}

void Close(cairo_t* cr, double s) {
  Ellipse(cr, {s / 2, s / 2 + 3}, s * 0.44, s * 0.44);
  Color(cr, Darker(Hex(0xE8465A), 0.35));
  cairo_fill(cr);
  Ellipse(cr, {s / 2, s / 2 - 1}, s * 0.44, s * 0.44);
  FillVertical(cr, Lighter(Hex(0xE8465A), 0.25), Hex(0xE8465A), 0, s, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, s * 0.33, s * (i ? 0.67 : 0.31));
    cairo_line_to(cr, s * 0.67, s * (i ? 0.31 : 0.67));
  }
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, s * 0.11);
  cairo_stroke(cr);
}

void Video(cairo_t* cr, double s) {
  RoundedRect(cr, s * 0.12, s * 0.25, s * 0.56, s * 0.5, s * 0.08);
  FillFlat(cr, {1, 1, 1}, 4);
  cairo_move_to(cr, s * 0.68, s * 0.42);
  cairo_line_to(cr, s * 0.9, s * 0.28);
  cairo_line_to(cr, s * 0.9, s * 0.72);
  cairo_line_to(cr, s * 0.68, s * 0.58);
  cairo_close_path(cr);
  FillFlat(cr, {1, 1, 1}, 4);
  cairo_move_to(cr, s * 0.33, s * 0.38);
  cairo_line_to(cr, s * 0.5, s * 0.5);
  cairo_line_to(cr, s * 0.33, s * 0.62);
  cairo_close_path(cr);
  Color(cr, Hex(0x5CC94A));
  cairo_fill(cr);
}

void Switch(cairo_t* cr, double w, double h, bool on) {
  RoundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
  FillVertical(cr, on ? Hex(0x7EDB6A) : Hex(0xC9CED8), on ? Hex(0x4FB83E) : Hex(0xA9AFBB), 4, h - 4, 5);
  Ellipse(cr, {on ? w - h / 2 : h / 2, h / 2}, h * 0.36, h * 0.36);
  FillShaded(cr, {1, 1, 1}, {h * 0.4, h * 0.3}, h * 0.5, 5);
}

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
  cairo_move_to(cr, s * 0.72, s * 0.3), cairo_line_to(cr, s * 0.54, s * 0.3), cairo_line_to(cr, s * 0.52, s * 0.46);
  cairo_curve_to(cr, s * 0.7, s * 0.4, s * 0.78, s * 0.58, s * 0.66, s * 0.68);
  cairo_curve_to(cr, s * 0.6, s * 0.73, s * 0.52, s * 0.7, s * 0.5, s * 0.66);
  Color(cr, kInk);
  cairo_set_line_width(cr, s * 0.12);
  cairo_stroke_preserve(cr);
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke(cr);
}

}  // namespace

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
            cairo_translate(cr, 18, 22);
            Video(cr, 64);
          },
          46),
      P("IconVideo", 96, 96, [](cairo_t* cr) { Video(cr, 96); }),
      P("SwitchOn", 150, 76, [](cairo_t* cr) { Switch(cr, 150, 76, true); }),
      P("SwitchOff", 150, 76, [](cairo_t* cr) { Switch(cr, 150, 76, false); }),
      P("LoadingIcon", 128, 128, [](cairo_t* cr) { Loading(cr, 128); }),
      P("Badge5X", 128, 128, [](cairo_t* cr) { Badge5X(cr, 128); }),
  };
}

}  // namespace assetgen
