/*
 * Paints a single night scene in layers, each covering the ones before: framed sky and hill, moon,
 * stars, coins, bird and finally the sleeper's letters. The helpers share one cairo context, so
 * any clip, transform or fill rule one of them sets must be undone before the next draws.
 */
#include "OfflineArt.h"

#include <cmath>

#include "BirdKind.h"
#include "BirdPainter.h"
#include "Draw.h"

namespace assetgen {

namespace {

void NightSky(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 6, 6, w - 12, h - 12, 36);
  FillVertical(cr, Hex(0x26306B), Hex(0x5B5FA8), 6, h - 6, 6);
  // A low hill of grass for the bird and the coins to stand on.
  cairo_save(cr);
  // The frame's outline is 6 wide and centred on its path, so it reaches 3 pixels inward.
  // Insetting the clip from 6 to 9 and cutting the radius from 36 to 33 keeps the grass off the
  // outline.
  RoundedRect(cr, 9, 9, w - 18, h - 18, 33);
  cairo_clip(cr);
  // The hill's top is at h * (1.18 - 0.42) = h * 0.76, where its gradient starts; the rest of the
  // ellipse falls below the picture and is clipped.
  Ellipse(cr, {w * 0.5, h * 1.18}, w * 0.7, h * 0.42);
  FillVertical(cr, Hex(0x6FC25A), Hex(0x3F8F3A), h * 0.76, h, 0);
  cairo_restore(cr);
}

void Moon(cairo_t* cr, Pt c, double r) {
  // A crescent: the full disc less a disc moved up and to the right.
  cairo_new_path(cr);
  cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, c.x + r * 0.45, c.y - r * 0.3, r * 0.82, 2 * kPi, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillShaded(cr, Hex(0xFFE48A), {c.x - r * 0.4, c.y}, r, 5);
  // The fill rule stays set on the context, so it goes back to cairo's default for the shapes
  // drawn next.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Twinkle(cairo_t* cr, Pt c, double r) {
  cairo_new_path(cr);
  for (int j = 0; j < 8; ++j) {
    // Eight corners alternate between r and r * 0.3, which makes a four-pointed star.
    const double a = -kPi / 2 + j * kPi / 4, d = j % 2 ? r * 0.3 : r;
    if (j == 0)
      cairo_move_to(cr, c.x + std::cos(a) * d, c.y + std::sin(a) * d);
    else
      cairo_line_to(cr, c.x + std::cos(a) * d, c.y + std::sin(a) * d);
  }
  cairo_close_path(cr);
  Color(cr, Hex(0xFFF6C8));
  cairo_fill(cr);
}

// One coin of the pile, seen a little from above.
void Coin(cairo_t* cr, Pt c, double r) {
  // The darker ellipse, slightly lower, shows beneath the face as the coin's thickness, so it must
  // be drawn first.
  Ellipse(cr, {c.x, c.y + r * 0.22}, r, r * 0.55);
  FillFlat(cr, Hex(0xC98612), 4);
  Ellipse(cr, {c.x, c.y}, r, r * 0.55);
  FillShaded(cr, Hex(0xFFC93C), {c.x - r * 0.3, c.y - r * 0.2}, r, 4);
  Ellipse(cr, {c.x, c.y}, r * 0.62, r * 0.32);
  Color(cr, Hex(0xE8A21E));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void CoinPile(cairo_t* cr, Pt base, double r) {
  // Offsets are in coin radii from the base, y downward. The order matters: upper coins follow the
  // row they rest on, and the last one lies in front at the right.
  const Pt at[] = {{-1.6, 0}, {0, 0.1}, {1.6, 0}, {-0.8, -0.55}, {0.8, -0.5}, {0, -1.05}, {2.7, 0.35}};
  for (const Pt& p : at) Coin(cr, {base.x + p.x * r, base.y + p.y * r}, r);
}

// The "z" of a sleeper, drawn as a stroke.
void Zed(cairo_t* cr, Pt c, double s) {
  cairo_move_to(cr, c.x - s / 2, c.y - s / 2);
  cairo_line_to(cr, c.x + s / 2, c.y - s / 2);
  cairo_line_to(cr, c.x - s / 2, c.y + s / 2);
  cairo_line_to(cr, c.x + s / 2, c.y + s / 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, s * 0.22);
  cairo_stroke(cr);
}

void AwayPicture(cairo_t* cr, double w, double h) {
  NightSky(cr, w, h);
  Moon(cr, {w * 0.82, h * 0.26}, h * 0.14);
  const Pt stars[] = {{0.12, 0.2}, {0.3, 0.12}, {0.52, 0.24}, {0.66, 0.1}, {0.93, 0.52}, {0.2, 0.44}};
  // The radii cycle through 7, 10 and 13 pixels so that neighbouring entries differ in size.
  for (size_t i = 0; i < std::size(stars); ++i) Twinkle(cr, {w * stars[i].x, h * stars[i].y}, 7 + double(i % 3) * 3);
  CoinPile(cr, {w * 0.66, h * 0.8}, h * 0.075);
  // The first bird of the chain, eyes shut.
  const double bird = h * 0.66;
  cairo_save(cr);
  // At h 250 the bird's size is 165, so the origin moves to y 65 and its lower end falls at 230,
  // below the hill's top at 190.
  cairo_translate(cr, w * 0.14, h * 0.92 - bird);
  PaintBird(cr, BirdKinds()[0], bird, 1, false, kWhole | kLid);
  cairo_restore(cr);
  Zed(cr, {w * 0.44, h * 0.36}, 18);
  Zed(cr, {w * 0.5, h * 0.24}, 13);
}

}  // namespace

std::vector<Picture> OfflinePictures() {
  return {MakePicture("OfflineNight", 400, 250, [](cairo_t* cr) { AwayPicture(cr, 400, 250); })};
}

}  // namespace assetgen
