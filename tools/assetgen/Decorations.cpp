/*
 * Paints the field decorations and their icons with cairo and returns them as lists of pictures.
 * The small objects are drawn in fractions of a side s, so one function serves both the full
 * picture and the badge. The track surface and the fence are drawn in field units under a scale
 * factor and cut into tiles, since they span the whole field. Shapes are painted from back to
 * front, and later ones cover the joins of earlier ones.
 */
#include "Decorations.h"

#include <cmath>
#include <functional>
#include <string>

#include "Draw.h"
#include "TrackShape.h"

namespace assetgen {

namespace {

constexpr double kW = kFieldW, kH = kFieldH, kR = kLoopRadius;

// A red running surface with white lanes laid over the dirt track.
void TrackLand(cairo_t* cr, double scale) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  LoopPath(cr, kR + 55);
  LoopPath(cr, kR - 55);
  // Both loops are in one path, and the even-odd rule fills only the area between them. With the
  // winding rule the inside of the loop could be filled as well.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Color(cr, Hex(0xD9574A));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The four lines bound three lanes of nearly equal width: 37, 36 and 37 units.
  for (double r : {kR - 55, kR - 18, kR + 18, kR + 55}) {
    LoopPath(cr, r);
    Color(cr, {1, 1, 1}, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The post goes first so that the box hides its top, and the roof then overlaps the upper edge of
// the box.
void BirdHome(cairo_t* cr, double s) {
  cairo_rectangle(cr, s * 0.46, s * 0.55, s * 0.08, s * 0.42);
  FillFlat(cr, Hex(0x8A5A34), s * 0.02);
  RoundedRect(cr, s * 0.25, s * 0.3, s * 0.5, s * 0.32, s * 0.04);
  FillShaded(cr, Hex(0xF2C27A), {s * 0.35, s * 0.35}, s * 0.4, s * 0.02);
  cairo_move_to(cr, s * 0.18, s * 0.33);
  cairo_line_to(cr, s * 0.5, s * 0.1);
  cairo_line_to(cr, s * 0.82, s * 0.33);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xC8463A), {s * 0.4, s * 0.15}, s * 0.4, s * 0.02);
  Ellipse(cr, {s * 0.5, s * 0.45}, s * 0.07, s * 0.07);
  FillFlat(cr, Hex(0x3A2A22), s * 0.015);
}

void Waterfall(cairo_t* cr, double s) {
  for (const Pt r : {Pt{0.2, 0.35}, Pt{0.78, 0.4}, Pt{0.3, 0.8}, Pt{0.72, 0.82}}) {
    Ellipse(cr, {s * r.x, s * r.y}, s * 0.2, s * 0.16);
    FillShaded(cr, Hex(0x9AA3B5), {s * r.x - s * 0.05, s * r.y - s * 0.06}, s * 0.2, s * 0.02);
  }
  cairo_rectangle(cr, s * 0.38, s * 0.18, s * 0.24, s * 0.6);
  FillVertical(cr, Hex(0xBDE8FF), Hex(0x5AB5F0), s * 0.18, s * 0.78, s * 0.02);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, s * (0.43 + 0.07 * i), s * 0.22);
    cairo_line_to(cr, s * (0.43 + 0.07 * i), s * 0.72);
    Color(cr, {1, 1, 1}, 0.7);
    cairo_set_line_width(cr, s * 0.015);
    cairo_stroke(cr);
  }
  // The pool comes last: its top edge at 0.75 s lies above the water's end at 0.78 s and hides it.
  Ellipse(cr, {s * 0.5, s * 0.84}, s * 0.3, s * 0.09);
  FillFlat(cr, Hex(0x7FCBF5), s * 0.02);
}

void Shed(cairo_t* cr, double s) {
  cairo_rectangle(cr, s * 0.15, s * 0.45, s * 0.7, s * 0.47);
  FillShaded(cr, Hex(0xC8463A), {s * 0.3, s * 0.5}, s * 0.6, s * 0.02);
  cairo_move_to(cr, s * 0.05, s * 0.5);
  cairo_line_to(cr, s * 0.5, s * 0.12);
  cairo_line_to(cr, s * 0.95, s * 0.5);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0x7A4A2A), {s * 0.4, s * 0.2}, s * 0.5, s * 0.02);
  cairo_rectangle(cr, s * 0.38, s * 0.6, s * 0.24, s * 0.32);
  FillFlat(cr, Hex(0xF4F1E6), s * 0.02);
}

void Rafflesia(cairo_t* cr, double s) {
  const Pt c{s * 0.5, s * 0.55};
  for (int i = 0; i < 5; ++i) {
    // The petals are 72 degrees apart, starting straight up. Their centres lie on an ellipse 0.24
    // s by 0.2 s, which makes the flower look slightly flattened.
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    Ellipse(cr, {c.x + std::cos(a) * s * 0.24, c.y + std::sin(a) * s * 0.2}, s * 0.2, s * 0.15, a);
    FillShaded(cr, Hex(0xD94A3A), {c.x, c.y - s * 0.2}, s * 0.4, s * 0.02);
    for (int d = 0; d < 3; ++d) {
      Ellipse(cr, {c.x + std::cos(a) * s * (0.18 + 0.06 * d), c.y + std::sin(a) * s * (0.15 + 0.05 * d)}, s * 0.022,
              s * 0.022);
      Color(cr, Hex(0xFBE3D8));
      cairo_fill(cr);
    }
  }
  Ellipse(cr, c, s * 0.13, s * 0.11);
  FillFlat(cr, Hex(0x7A2A24), s * 0.02);
}

void Forest(cairo_t* cr, double s) {
  for (const Pt t : {Pt{0.25, 0.95}, Pt{0.72, 0.97}, Pt{0.5, 0.9}}) {
    cairo_rectangle(cr, s * t.x - s * 0.03, s * t.y - s * 0.22, s * 0.06, s * 0.22);
    FillFlat(cr, Hex(0x8A5A34), s * 0.015);
    for (int k = 0; k < 3; ++k) {
      // Tiers sit 0.16 s apart but are 0.22 s high, so each overlaps the one below by 0.06 s. Half
      // widths go down 0.2, 0.16, 0.12, and the lowest tier covers the top 0.02 s of the trunk.
      const double y = s * t.y - s * (0.2 + 0.16 * k), w = s * (0.2 - 0.04 * k);
      cairo_move_to(cr, s * t.x - w, y);
      cairo_line_to(cr, s * t.x, y - s * 0.22);
      cairo_line_to(cr, s * t.x + w, y);
      cairo_close_path(cr);
      FillShaded(cr, Hex(0x3E9A4E), {s * t.x - w * 0.5, y - s * 0.2}, s * 0.3, s * 0.015);
    }
  }
}

// A white wooden fence round the whole field. Its top side opens in a gate between two
// taller posts where the HUD shows the money and the income: on every screen shape those
// white figures stand over the field's top edge, and white rails through them hid them.
void Fence(cairo_t* cr, double scale) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  const double m = 16, post = 14, gatePost = 24;
  // The opening itself is exactly twice kFenceGateHalfWidth wide, because the gate posts stand
  // outside these two edges.
  const double gateLeft = kW * 0.5 - kFenceGateHalfWidth, gateRight = kW * 0.5 + kFenceGateHalfWidth;
  const auto rail = [cr](double x0, double x1, double y) {
    cairo_rectangle(cr, x0, y, x1 - x0, 8);
    FillFlat(cr, {1, 1, 1}, 3);
  };
  for (double y : {m + 28.0, m + 48.0}) {
    rail(m, gateLeft, y);
    rail(gateRight, kW - m, y);
  }
  for (double y : {kH - m - 40.0, kH - m - 20.0}) rail(m, kW - m, y);
  for (double x : {m + 4.0, kW - m - 12.0}) {
    cairo_rectangle(cr, x, m, 8, kH - 2 * m);
    FillFlat(cr, {1, 1, 1}, 3);
  }
  for (double x = m; x < kW - m; x += 60)
    for (double y : {m, kH - m - 70}) {
      // Leaves out top posts that would come within 4 units of a gate post or stand in the
      // opening. Comparing y with m exactly works because the loop takes y from m itself; the
      // bottom row has no gate and keeps all its posts.
      if (y == m && x + post > gateLeft - gatePost - 4 && x < gateRight + gatePost + 4) continue;
      cairo_rectangle(cr, x, y, post, 70);
      FillFlat(cr, Hex(0xFAFAF5), 3);
    }
  for (double x : {gateLeft - gatePost, gateRight}) {
    // These posts reach down to m + 84, against m + 70 for the ordinary ones, and cover the ends
    // of the rails beside the opening.
    cairo_rectangle(cr, x, m + 2, gatePost, 82);
    FillFlat(cr, Hex(0xFAFAF5), 3);
    Ellipse(cr, {x + gatePost / 2, m + 2}, gatePost * 0.5, gatePost * 0.5);
    FillFlat(cr, Hex(0xFAFAF5), 3);
  }
  cairo_restore(cr);
}

Picture P(std::string name, int w, int h, std::function<void(cairo_t*)> paint, int border = 0) {
  return MakePicture(std::move(name), w, h, std::move(paint), border);
}

// The icon: the decoration on a round badge.
Picture Icon(const char* name, std::function<void(cairo_t*, double)> paint) {
  // The lambda holds its own copy of paint, so it does not depend on Icon's parameter still
  // existing when it runs. The 88-pixel drawing area is offset to sit within the badge, which
  // spans 6 to 122.
  return P(name, 128, 128, [paint](cairo_t* cr) {
    Ellipse(cr, {64, 64}, 58, 58);
    FillVertical(cr, Hex(0xE8F6FF), Hex(0xBFE3F7), 6, 122, 5);
    cairo_save(cr);
    cairo_translate(cr, 20, 18);
    paint(cr, 88);
    cairo_restore(cr);
  });
}

}  // namespace

// The two that cover the field are drawn at half resolution (50 pixels a unit) and tiled.
std::vector<Picture> DecorationPictures() {
  // Each side length appears both as the picture's size and as s in the lambda; the two must
  // agree, or the drawing is cut off or leaves part of the picture empty.
  std::vector<Picture> v = {
      P("Deco_BirdHome", 160, 160, [](cairo_t* cr) { BirdHome(cr, 160); }),
      P("Deco_Waterfall", 180, 180, [](cairo_t* cr) { Waterfall(cr, 180); }),
      P("Deco_Shed", 200, 200, [](cairo_t* cr) { Shed(cr, 200); }),
      P("Deco_Rafflesia", 150, 150, [](cairo_t* cr) { Rafflesia(cr, 150); }),
      P("Deco_Forest", 220, 220, [](cairo_t* cr) { Forest(cr, 220); }),
  };
  // Sixteen tiles as the field has: drawn twice their size, tiles of a quarter of the
  // field each would be triangles too large for the software renderer.
  for (auto& t : Tiled("Deco_TrackLand", int(kW / 2), int(kH / 2), 4, 4, 50, [](cairo_t* cr) { TrackLand(cr, 0.5); }))
    v.push_back(std::move(t));
  // The halved width and height go with the scale of 0.5 passed to Fence, so the whole field just
  // fits. Change one and the other must follow.
  for (auto& t : Tiled("Deco_Fence", int(kW / 2), int(kH / 2), 4, 4, 50, [](cairo_t* cr) { Fence(cr, 0.5); }))
    v.push_back(std::move(t));
  return v;
}

std::vector<Picture> DecorationIcons() {
  return {
      Icon("TrackLand",
           [](cairo_t* cr, double s) {
             cairo_save(cr);
             cairo_translate(cr, s * 0.22, 0);
             // Dividing by kH makes the full height of the field fit the icon, so the badge shows
             // the real track in miniature, shifted right by 0.22 s.
             TrackLand(cr, s / kH);
             cairo_restore(cr);
           }),
      Icon("BirdHome", BirdHome),
      Icon("Waterfall", Waterfall),
      Icon("Shed", Shed),
      Icon("Rafflesia", Rafflesia),
      Icon("Forest", Forest),
      Icon("Fence",
           [](cairo_t* cr, double s) {
             // A short stretch of four pickets with one rail stands for the fence here, instead of
             // the whole field's outline as for the track. The pickets span 0.1 s to 0.88 s, and
             // the rail sticks out on both sides.
             for (int i = 0; i < 4; ++i) {
               cairo_rectangle(cr, s * (0.1 + 0.22 * i), s * 0.25, s * 0.12, s * 0.6);
               FillFlat(cr, {1, 1, 1}, 3);
             }
             cairo_rectangle(cr, s * 0.04, s * 0.42, s * 0.92, s * 0.08);
             FillFlat(cr, {1, 1, 1}, 3);
           }),
  };
}

}  // namespace assetgen
