#include "UiKit.h"

#include <algorithm>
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

// A white stroke with the game's dark outline, as the HUD's icons are drawn.
void OutlinedStroke(cairo_t* cr, double line) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Color(cr, kInk);
  cairo_set_line_width(cr, line + 8);
  cairo_stroke_preserve(cr);
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// An open door with an arrow stepping out of it: leave the game.
void IconExit(cairo_t* cr, double s) {
  RoundedRect(cr, s * 0.16, s * 0.16, s * 0.4, s * 0.68, s * 0.05);
  FillFlat(cr, {1, 1, 1}, 5);
  cairo_move_to(cr, s * 0.16, s * 0.16);
  cairo_line_to(cr, s * 0.38, s * 0.26);
  cairo_line_to(cr, s * 0.38, s * 0.92);
  cairo_line_to(cr, s * 0.16, s * 0.84);
  cairo_close_path(cr);
  FillFlat(cr, Hex(0xFFC33B), 4);
  Ellipse(cr, {s * 0.33, s * 0.56}, s * 0.03, s * 0.03);
  Color(cr, kInk);
  cairo_fill(cr);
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
  Ellipse(cr, {c.x, c.y + r * 0.1}, r, r * 0.92);
  FillShaded(cr, body, {c.x - r * 0.3, c.y - r * 0.4}, r, 3);
  Ellipse(cr, {c.x, c.y + r * 0.38}, r * 0.55, r * 0.42);
  Color(cr, Lighter(body, 0.6));
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, {c.x + side * r * 0.34, c.y - r * 0.15}, r * 0.11, r * 0.13);
    Color(cr, kInk);
    cairo_fill(cr);
  }
  cairo_move_to(cr, c.x - r * 0.16, c.y + r * 0.02);
  cairo_line_to(cr, c.x + r * 0.16, c.y + r * 0.02);
  cairo_line_to(cr, c.x, c.y + r * 0.24);
  cairo_close_path(cr);
  FillFlat(cr, Hex(0xFFA62B), 2);
}

// A board of six places, every one taken, with a warning badge: no room to buy.
void BoardFull(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 8, 14, w - 16, h - 22, 34);
  Color(cr, {0, 0, 0}, 0.2);
  cairo_fill(cr);
  RoundedRect(cr, 8, 8, w - 16, h - 24, 34);
  FillVertical(cr, Hex(0xA6DE86), Hex(0x7FC761), 8, h - 16, 6);
  const Rgb birds[6] = {Hex(0xF2C231), Hex(0x4FA6F0), Hex(0xE8465A), Hex(0x5CC94A), Hex(0xF58AC0), Hex(0xFF8A3C)};
  const double cellW = (w - 70) / 3, cellH = (h - 80) / 2;
  for (int i = 0; i < 6; ++i) {
    const double x = 35 + (i % 3) * cellW, y = 30 + (i / 3) * cellH;
    RoundedRect(cr, x + 6, y + 6, cellW - 12, cellH - 12, 18);
    Color(cr, Hex(0xFFF8E6), 0.75);
    cairo_fill_preserve(cr);
    Color(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    TinyBird(cr, {x + cellW / 2, y + cellH / 2 + 4}, std::min(cellW, cellH) * 0.3, birds[i]);
  }
  const Pt badge{w - 52, 50};
  Ellipse(cr, badge, 40, 40);
  FillShaded(cr, Hex(0xE8465A), {badge.x - 12, badge.y - 14}, 40, 5);
  cairo_move_to(cr, badge.x, badge.y - 20);
  cairo_line_to(cr, badge.x, badge.y + 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  Ellipse(cr, {badge.x, badge.y + 20}, 6, 6);
  cairo_fill(cr);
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
      P("IconExit", 96, 96, [](cairo_t* cr) { IconExit(cr, 96); }),
      P("IconPlay", 96, 96, [](cairo_t* cr) { IconPlay(cr, 96); }),
      P("IconBoardFull", 380, 300, [](cairo_t* cr) { BoardFull(cr, 380, 300); }),
  };
}

}  // namespace assetgen
