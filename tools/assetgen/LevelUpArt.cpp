/*
 * Describes the popup's art as pictures that hold a paint function, so nothing is drawn until the
 * packer calls it. Shapes are layered back to front: ribbon tails first, then the body or rosette
 * that covers their inner ends, then the stars. Most positions are fractions of the size passed
 * in, but outline widths and some insets are fixed pixels, so changing a picture's size alters its
 * proportions.
 */
#include "LevelUpArt.h"

#include <cmath>
#include <string>

#include "Draw.h"

namespace assetgen {

namespace {

constexpr int kBannerW = 760, kBannerH = 230;
constexpr int kEmblem = 340;

// Ten corners lie 36 degrees apart, starting straight up because y grows downward; even ones are
// at r, odd ones at r * inner. On an empty path cairo_line_to acts as a move, so the first corner
// needs no special case.
void StarPath(cairo_t* cr, Pt c, double r, double inner) {
  cairo_new_path(cr);
  for (int j = 0; j < 10; ++j) {
    const double a = -kPi / 2 + j * kPi / 5;
    const double d = j % 2 ? r * inner : r;
    cairo_line_to(cr, c.x + std::cos(a) * d, c.y + std::sin(a) * d);
  }
  cairo_close_path(cr);
}

// One folded tail of the banner, behind its body: a notched strip going down and out.
void BannerTail(cairo_t* cr, double w, double h, int side, Rgb colour) {
  // Side 1 measures leftward from the right edge, which mirrors the shape: offset 150 is x 150 on
  // the left and, at w 760, x 610 on the right. The body starts at 96 and hides the innermost 54
  // pixels.
  const double dir = side ? -1 : 1, x0 = side ? w : 0;
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + dir * 150, h * 0.34);
  cairo_line_to(cr, x0 + dir * 8, h * 0.40);
  cairo_line_to(cr, x0 + dir * 56, h * 0.62);
  cairo_line_to(cr, x0 + dir * 8, h * 0.86);
  cairo_line_to(cr, x0 + dir * 150, h * 0.80);
  cairo_close_path(cr);
  FillFlat(cr, Darker(colour, 0.25), 6);
  // The fold where the tail turns under the body.
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + dir * 110, h * 0.70);
  cairo_line_to(cr, x0 + dir * 150, h * 0.80);
  cairo_line_to(cr, x0 + dir * 150, h * 0.66);
  cairo_close_path(cr);
  FillFlat(cr, Darker(colour, 0.5), 4);
}

// The banner: a red ribbon arched a little, with a golden edge and a star at each end.
void Banner(cairo_t* cr, double w, double h) {
  const Rgb red = Hex(0xE8465A), gold = Hex(0xFFC93C);
  BannerTail(cr, w, h, 0, red);
  BannerTail(cr, w, h, 1, red);
  const double top = h * 0.16, bottom = h * 0.72, sag = h * 0.09, left = 96, right = w - 96;
  // The curve covers only three quarters of the distance to its control points: at h 230 the ends
  // lie at y 57.5, the controls at 36.8, and the middle at about 42. The lower edge bends the same
  // way, keeping the ribbon's height nearly even.
  const auto body = [&](double inset) {
    cairo_new_path(cr);
    cairo_move_to(cr, left + inset, top + sag + inset);
    cairo_curve_to(cr, w * 0.36, top + inset, w * 0.64, top + inset, right - inset, top + sag + inset);
    cairo_line_to(cr, right - inset, bottom + sag - inset);
    cairo_curve_to(cr, w * 0.64, bottom - inset, w * 0.36, bottom - inset, left + inset, bottom + sag - inset);
    cairo_close_path(cr);
  };
  body(0);
  FillVertical(cr, Lighter(gold, 0.2), Darker(gold, 0.1), top, bottom + sag, 7);
  body(11);
  FillVertical(cr, Lighter(red, 0.22), red, top, bottom + sag, 0);
  // A soft shine along the top of the ribbon.
  cairo_new_path(cr);
  cairo_move_to(cr, left + 24, top + sag + 18);
  cairo_curve_to(cr, w * 0.36, top + 12, w * 0.64, top + 12, right - 24, top + sag + 18);
  cairo_line_to(cr, right - 24, top + sag + 34);
  cairo_curve_to(cr, w * 0.64, top + 30, w * 0.36, top + 30, left + 24, top + sag + 34);
  cairo_close_path(cr);
  Color(cr, {1, 1, 1}, 0.22);
  cairo_fill(cr);
  for (int side = 0; side < 2; ++side) {
    StarPath(cr, {side ? w - 62 : 62.0, h * 0.28}, 36, 0.46);
    // Both lights sit 10 pixels left of their star's centre, not mirrored, so the light comes from
    // one direction.
    FillShaded(cr, gold, {side ? w - 72 : 52.0, h * 0.2}, 40, 5);
  }
}

// The emblem: a scalloped rosette in colour with a cream centre for the number, two
// ribbon tails below and a small star crowning it.
void Emblem(cairo_t* cr, double s, Rgb colour) {
  // The centre lies above the middle to leave room for the tails, whose lowest corner is at s *
  // 0.99.
  const Pt c{s / 2, s * 0.45};
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, c.x + side * s * 0.08, c.y + s * 0.2);
    cairo_line_to(cr, c.x + side * s * 0.3, c.y + s * 0.5);
    cairo_line_to(cr, c.x + side * s * 0.2, c.y + s * 0.46);
    cairo_line_to(cr, c.x + side * s * 0.16, c.y + s * 0.54);
    cairo_line_to(cr, c.x - side * s * 0.04, c.y + s * 0.24);
    cairo_close_path(cr);
    FillFlat(cr, Darker(colour, 0.2), 5);
  }
  const double outer = s * 0.38;
  cairo_new_path(cr);
  for (int j = 0; j < 96; ++j) {
    const double a = j * 2 * kPi / 96;
    // The cosine runs 16 times round the circle, giving 16 scallops, each s * 0.044 deep: at s 340
    // the radius swings between 129.2 and about 114.2. The 96 steps give every scallop six points,
    // so all have the same shape.
    const double r = outer - s * 0.022 * (1 - std::cos(a * 16));
    cairo_line_to(cr, c.x + std::cos(a) * r, c.y + std::sin(a) * r);
  }
  cairo_close_path(cr);
  FillShaded(cr, colour, {c.x - s * 0.12, c.y - s * 0.14}, outer, 7);
  Ellipse(cr, c, s * 0.285, s * 0.285);
  Color(cr, Lighter(colour, 0.45));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  Ellipse(cr, c, s * 0.245, s * 0.245);
  FillShaded(cr, Hex(0xFFF8E6), {c.x - s * 0.08, c.y - s * 0.1}, s * 0.3, 6);
  StarPath(cr, {c.x, c.y - outer + s * 0.01}, s * 0.075, 0.46);
  FillShaded(cr, Hex(0xFFC93C), {c.x - 6, c.y - outer - 6}, s * 0.08, 4);
}

Picture EmblemPicture(std::string name, Rgb colour) {
  // The colour is captured by value because the function runs long after this call has returned.
  return MakePicture(std::move(name), kEmblem, kEmblem, [colour](cairo_t* cr) { Emblem(cr, kEmblem, colour); });
}

}  // namespace

std::vector<Picture> LevelUpPictures() {
  return {
      MakePicture("LevelUpBanner", kBannerW, kBannerH, [](cairo_t* cr) { Banner(cr, kBannerW, kBannerH); }),
      EmblemPicture("LevelEmblem_2_10", Hex(0x4FA6F0)),
      EmblemPicture("LevelEmblem_11_12", Hex(0xA070E0)),
      EmblemPicture("LevelEmblem_13", Hex(0xFFA62B)),
  };
}

}  // namespace assetgen
