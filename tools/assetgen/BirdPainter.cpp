/*
 * Draws a bird from a set of parameters onto a cairo context, as flat shapes laid over one another
 * from back to front. PaintBird turns the stance into a Layout of positions and radii, and the
 * part painters read that same Layout, which keeps head, bill, eye and lid lined up. The layout
 * depends only on the kind and the size, so layers painted in separate calls fit together. Later
 * parts hide the rough ends of earlier ones, so the order of calls in PaintBird matters. Positions
 * are mostly fractions of the square's side, with y growing downwards.
 */
#include "BirdPainter.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"

namespace assetgen {

namespace {

// A colour counts as given only when its red is not negative and it is not pure black. Optional
// colours left at {0, 0, 0} are therefore skipped or replaced by a fallback, and a kind that wants
// a black mask needs a near-black with at least one component above zero.
bool Set(Rgb c) { return c.r >= 0 && !(c.r == 0 && c.g == 0 && c.b == 0); }

// Measured in the same units as PaintBird's size, before its margin is applied. rx, ry and hr are
// radii, not widths; legTop and legBottom are y values; neck decides whether Neck draws anything.
struct Layout {
  Pt body;
  double rx, ry;
  Pt head;
  double hr;
  double legTop, legBottom;
  bool neck;
};

// The two zeros in each row hold the places of legTop and legBottom, which are worked out at the
// end from the body. A stance without a case would keep the zeros of L{} and give a bird with no
// body or head, so a new stance needs a row here.
Layout Arrange(const BirdKind& k, double s) {
  Layout L{};
  switch (k.stance) {
    case Stance::Round:
      L = {{0.46 * s, 0.6 * s}, 0.3 * s, 0.26 * s, {0.62 * s, 0.36 * s}, 0.17 * s, 0, 0, false};
      break;
    case Stance::Upright:
      L = {{0.47 * s, 0.58 * s}, 0.24 * s, 0.3 * s, {0.56 * s, 0.28 * s}, 0.16 * s, 0, 0, false};
      break;
    case Stance::Waddle:
      L = {{0.44 * s, 0.64 * s}, 0.32 * s, 0.23 * s, {0.64 * s, 0.4 * s}, 0.15 * s, 0, 0, false};
      break;
    case Stance::Wader: L = {{0.4 * s, 0.5 * s}, 0.22 * s, 0.15 * s, {0.66 * s, 0.16 * s}, 0.09 * s, 0, 0, true}; break;
    case Stance::Runner:
      L = {{0.38 * s, 0.48 * s}, 0.27 * s, 0.19 * s, {0.66 * s, 0.14 * s}, 0.085 * s, 0, 0, true};
      break;
    case Stance::Swimmer:
      L = {{0.42 * s, 0.7 * s}, 0.34 * s, 0.19 * s, {0.66 * s, 0.2 * s}, 0.1 * s, 0, 0, true};
      break;
  }
  // Wader, Runner and Swimmer have their neck built into the row, so k.neck changes nothing for
  // them. For the others a k.neck of 0.5 moves the head up by 0.04 s and forward by 0.02 s, and
  // the flag makes Neck fill the gap this opens.
  if (k.neck > 0 && !L.neck) {  // a short neck lifts the head a little
    L.head.y -= 0.08 * s * k.neck;
    L.head.x += 0.04 * s * k.neck;
    L.neck = true;
  }
  // A long bill needs room in front: the whole bird steps back.
  const bool longBill = k.beakShape == Beak::Long || k.beakShape == Beak::Huge || k.beakShape == Beak::Pouch ||
                        k.beakShape == Beak::Casque;
  // A pouch bill ends 2.7 head radii in front of the head's centre. For a Round bird without extra
  // neck that is 0.62 + 2.7 * 0.17 = 1.079 s, past the cell's edge even after the margin's
  // scaling; stepping back brings it to 0.979 s. The head moves further than the body, so the two
  // also draw closer together.
  if (longBill) L.body.x -= 0.08 * s, L.head.x -= 0.1 * s;
  // The legs start inside the body, at 0.7 of its lower radius, so that the body painted over them
  // hides their tops.
  L.legTop = L.body.y + L.ry * 0.7;
  // The foot stays within the square. A Round bird has legTop at 0.782 s, so legs of 0.2 end at
  // 0.926 s, while legs of 0.5 would reach 1.052 s and are cut to 0.97 s. Even with legs at 0 the
  // result lies 0.06 s below legTop.
  L.legBottom = std::min(0.97 * s, L.legTop + (0.06 + 0.42 * k.legs) * s);
  return L;
}

// Each tail grows from a root inside the body's left side and is painted before the body, which
// covers the join. Without a tail colour of its own it takes the wing's.
void PaintTail(cairo_t* cr, const BirdKind& k, const Layout& L, double s, double line) {
  const Rgb c = Set(k.tailColor) ? k.tailColor : k.wing;
  const Pt root{L.body.x - L.rx * 0.75, L.body.y - L.ry * 0.1};
  switch (k.tail) {
    case Tail::None: return;
    case Tail::Short:
      cairo_move_to(cr, root.x + 0.04 * s, root.y - 0.06 * s);
      cairo_line_to(cr, root.x - 0.17 * s, root.y - 0.1 * s);
      cairo_line_to(cr, root.x - 0.15 * s, root.y + 0.03 * s);
      cairo_line_to(cr, root.x + 0.04 * s, root.y + 0.08 * s);
      cairo_close_path(cr);
      FillShaded(cr, c, root, 0.15 * s, line);
      return;
    case Tail::Forked:
      cairo_move_to(cr, root.x + 0.04 * s, root.y - 0.05 * s);
      cairo_line_to(cr, root.x - 0.2 * s, root.y - 0.12 * s);
      cairo_line_to(cr, root.x - 0.1 * s, root.y);
      cairo_line_to(cr, root.x - 0.2 * s, root.y + 0.08 * s);
      cairo_line_to(cr, root.x + 0.04 * s, root.y + 0.07 * s);
      cairo_close_path(cr);
      FillShaded(cr, c, root, 0.15 * s, line);
      return;
    case Tail::Long:
      cairo_move_to(cr, root.x + 0.05 * s, root.y - 0.03 * s);
      cairo_curve_to(cr, root.x - 0.1 * s, root.y + 0.05 * s, root.x - 0.2 * s, root.y + 0.18 * s, root.x - 0.26 * s,
                     root.y + 0.3 * s);
      cairo_line_to(cr, root.x - 0.16 * s, root.y + 0.3 * s);
      cairo_curve_to(cr, root.x - 0.08 * s, root.y + 0.18 * s, root.x, root.y + 0.12 * s, root.x + 0.06 * s,
                     root.y + 0.08 * s);
      cairo_close_path(cr);
      FillShaded(cr, c, root, 0.2 * s, line);
      return;
    case Tail::Streamer:
      for (int i = 0; i < 2; ++i) {
        // The second streamer is shifted by 0.05 s and made lighter so that the pair reads as two
        // feathers. Both run down to 0.98 s whatever the height of the body.
        const double o = i * 0.05 * s;
        cairo_move_to(cr, root.x + 0.04 * s, root.y - 0.02 * s + o);
        cairo_curve_to(cr, root.x - 0.1 * s, root.y + 0.1 * s + o, root.x - 0.2 * s, root.y + 0.3 * s + o,
                       root.x - 0.3 * s + o, 0.98 * s);
        cairo_line_to(cr, root.x - 0.25 * s + o, 0.98 * s);
        cairo_curve_to(cr, root.x - 0.14 * s, root.y + 0.3 * s + o, root.x - 0.04 * s, root.y + 0.14 * s + o,
                       root.x + 0.06 * s, root.y + 0.06 * s + o);
        cairo_close_path(cr);
        FillShaded(cr, i ? Lighter(c, 0.15) : c, root, 0.3 * s, line);
      }
      return;
    case Tail::Fan:
      for (int i = 0; i < 5; ++i) {
        // Negative angles point up, as y grows downwards. The five feathers go from -2.3 (up and
        // back) to -1.18 radians (just forward of straight up).
        const double a = -2.3 + i * 0.28;
        const Pt tip{root.x + std::cos(a) * 0.26 * s, root.y + std::sin(a) * 0.26 * s};
        Ellipse(cr, {(root.x + tip.x) / 2, (root.y + tip.y) / 2}, 0.15 * s, 0.05 * s, a);
        FillShaded(cr, i % 2 ? c : Lighter(c, 0.12), root, 0.25 * s, line);
      }
      return;
    case Tail::Train: {
      // A spread train behind the whole bird, with eye spots on the splendid ones.
      const Pt base{L.body.x - L.rx * 0.3, L.body.y};
      for (int i = 0; i < 9; ++i) {
        // Nine feathers need eight steps, hence the division by 8: the angles run from -0.98 pi,
        // almost straight back, to -0.26 pi, up and forward.
        const double a = -kPi * 0.98 + i * (kPi * 0.72 / 8);
        const Pt tip{base.x + std::cos(a) * 0.42 * s, base.y + std::sin(a) * 0.42 * s};
        // The weighting puts the feather's centre 1.4 / 2.4 of the way to tip, about 0.245 s from
        // base. With a half length of 0.26 s the feather starts just behind base and reaches about
        // 0.505 s, so it extends past tip, and the eye spot at 0.36 s lies well inside it.
        Ellipse(cr, {(base.x + tip.x * 1.4) / 2.4, (base.y + tip.y * 1.4) / 2.4}, 0.26 * s, 0.065 * s, a);
        FillShaded(cr, i % 2 ? c : Lighter(c, 0.15), base, 0.4 * s, line);
        if (k.spotted) {
          const Pt eye{base.x + std::cos(a) * 0.36 * s, base.y + std::sin(a) * 0.36 * s};
          Ellipse(cr, eye, 0.035 * s, 0.03 * s, a);
          FillFlat(cr, Hex(0xF2C231), line * 0.5);
          Ellipse(cr, eye, 0.018 * s, 0.016 * s, a);
          Color(cr, Hex(0x1F3FA8));
          cairo_fill(cr);
        }
      }
      return;
    }
  }
}

// Swimmers show no legs even when k.legs is set.
void Legs(cairo_t* cr, const BirdKind& k, const Layout& L, double s, double line) {
  if (k.legs <= 0 || k.stance == Stance::Swimmer) return;
  const Rgb c = Mix(Darker(k.beak, 0.1), Hex(0x8A7F77), 0.3);
  for (int i = 0; i < 2; ++i) {
    const double x = L.body.x + (i ? 0.07 : -0.04) * s;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, L.legTop);
    cairo_line_to(cr, x, L.legBottom);
    cairo_line_to(cr, x + 0.06 * s, L.legBottom);
    // The same path is stroked twice, wide in ink and then narrower in colour, which leaves an ink
    // edge of 0.8 line on either side. The first stroke has to preserve the path, or the second
    // would find nothing to draw.
    Color(cr, kInk);
    cairo_set_line_width(cr, line * 3.2);
    cairo_stroke_preserve(cr);
    Color(cr, c);
    cairo_set_line_width(cr, line * 1.6);
    cairo_stroke(cr);
  }
}

// The neck is one thick stroked curve from the front of the body to a point inside the head. It
// belongs to the front layer, so it lies over the body and the wing, and Head then covers its
// upper end.
void Neck(cairo_t* cr, const BirdKind& k, const Layout& L, double s, double line) {
  if (!L.neck) return;
  const Pt a{L.body.x + L.rx * 0.55, L.body.y - L.ry * 0.4};
  const Pt b{L.head.x - L.hr * 0.2, L.head.y + L.hr * 0.3};
  // The sign sets the shape: a swimmer's curve is first pulled back by 0.16 s and then pushed
  // forward by half as much, giving a strong S, while the other stances get a slight bend the
  // opposite way.
  const double bend = k.stance == Stance::Swimmer ? -0.16 * s : 0.06 * s;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, a.x + bend, (a.y + b.y) / 2 + 0.05 * s, b.x - bend * 0.5, (a.y + b.y) / 2, b.x, b.y);
  const double w = std::max(L.hr * 1.05, 0.07 * s);
  Color(cr, kInk);
  cairo_set_line_width(cr, w + line * 2);
  cairo_stroke_preserve(cr);
  Color(cr, Mix(k.head, k.body, 0.5));
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

void Body(cairo_t* cr, const BirdKind& k, const Layout& L, double s, double line) {
  Ellipse(cr, L.body, L.rx, L.ry);
  FillShaded(cr, k.body, {L.body.x - L.rx * 0.3, L.body.y - L.ry * 0.5}, std::max(L.rx, L.ry), line);
  // The belly, clipped to the body.
  cairo_save(cr);
  // Shrinking the clip by half a line keeps the belly off the inner half of the body's outline. A
  // clip in cairo can only get smaller, so the save and restore around it are what let later parts
  // paint outside the body.
  Ellipse(cr, L.body, L.rx - line / 2, L.ry - line / 2);
  cairo_clip(cr);
  Ellipse(cr, {L.body.x + L.rx * 0.3, L.body.y + L.ry * 0.35}, L.rx * 0.62, L.ry * 0.62);
  Color(cr, k.belly);
  cairo_fill(cr);
  cairo_restore(cr);
  (void)s;
}

// The two poses differ only in this layer, so a wing beat needs just the wing repainted. The
// raised pose returns early and shows neither the curved feather lines nor the spots.
void Wing(cairo_t* cr, const BirdKind& k, const Layout& L, double s, double line, bool raised) {
  if (raised) {
    // The wing lifted for a wing beat: above the back, tips up.
    const Pt c{L.body.x - L.rx * 0.42, L.body.y - L.ry * 0.92};
    Ellipse(cr, c, L.rx * 0.78, L.ry * 0.4, -0.95);
    FillShaded(cr, k.wing, {c.x - L.rx * 0.2, c.y - L.ry * 0.3}, L.rx * 0.6, line);
    Color(cr, Darker(k.wing, 0.3));
    cairo_set_line_width(cr, line * 0.7);
    for (int i = 0; i < 3; ++i) {
      const double x = c.x - L.rx * (0.1 + 0.18 * i);
      cairo_move_to(cr, x, c.y + L.ry * 0.1);
      cairo_line_to(cr, x - 0.05 * s, c.y - L.ry * 0.15);
      cairo_stroke(cr);
    }
    return;
  }
  const Pt c{L.body.x - L.rx * 0.12, L.body.y - L.ry * 0.02};
  Ellipse(cr, c, L.rx * 0.62, L.ry * 0.5, 0.35);
  FillShaded(cr, k.wing, {c.x - L.rx * 0.2, c.y - L.ry * 0.3}, L.rx * 0.6, line);
  // Feather lines.
  Color(cr, Darker(k.wing, 0.3));
  cairo_set_line_width(cr, line * 0.7);
  for (int i = 0; i < 3; ++i) {
    const double x = c.x - L.rx * (0.1 + 0.16 * i);
    cairo_move_to(cr, x, c.y + L.ry * 0.05);
    cairo_curve_to(cr, x - 0.02 * s, c.y + L.ry * 0.2, x - 0.04 * s, c.y + L.ry * 0.3, x - 0.07 * s, c.y + L.ry * 0.32);
    cairo_stroke(cr);
  }
  if (k.spotted) {
    Color(cr, Lighter(k.wing, 0.75));
    for (int i = 0; i < 5; ++i) {
      // The five spots run backwards from 0.2 to -0.36 rx around the wing's centre and alternate
      // between 0.15 and 0.09 ry above it, which gives a zigzag.
      Ellipse(cr, {c.x + L.rx * (0.2 - 0.14 * i), c.y - L.ry * (0.15 - 0.06 * (i % 2))}, 0.012 * s, 0.01 * s);
      cairo_fill(cr);
    }
  }
}

// Every case leaves an open outline that starts and ends near b, and the shared code below closes
// and fills it. Sizes are in head radii, so the bill grows with the head; lengthening one may also
// call for the step back in Arrange.
void PaintBeak(cairo_t* cr, const BirdKind& k, const Layout& L, double s, double line) {
  const double r = L.hr;
  // The bill's root lies inside the head's edge, 0.8 r from its centre, so no gap shows between
  // them.
  const Pt b{L.head.x + r * 0.8, L.head.y + r * 0.15};
  const Rgb c = k.beak;
  cairo_new_path(cr);
  switch (k.beakShape) {
    case Beak::Cone:
      cairo_move_to(cr, b.x, b.y - r * 0.28);
      cairo_line_to(cr, b.x + r * 0.55, b.y + r * 0.02);
      cairo_line_to(cr, b.x, b.y + r * 0.26);
      break;
    case Beak::Hook:
      cairo_move_to(cr, b.x - r * 0.05, b.y - r * 0.32);
      cairo_curve_to(cr, b.x + r * 0.45, b.y - r * 0.38, b.x + r * 0.7, b.y - r * 0.05, b.x + r * 0.48, b.y + r * 0.35);
      cairo_curve_to(cr, b.x + r * 0.4, b.y + r * 0.15, b.x + r * 0.2, b.y + r * 0.1, b.x, b.y + r * 0.25);
      break;
    case Beak::Long:
      cairo_move_to(cr, b.x - r * 0.05, b.y - r * 0.2);
      cairo_line_to(cr, b.x + r * 1.6, b.y + r * 0.06);
      cairo_line_to(cr, b.x - r * 0.05, b.y + r * 0.2);
      break;
    case Beak::Flat:
      cairo_move_to(cr, b.x - r * 0.05, b.y - r * 0.22);
      cairo_curve_to(cr, b.x + r * 0.5, b.y - r * 0.3, b.x + r * 0.95, b.y - r * 0.1, b.x + r * 0.9, b.y + r * 0.1);
      cairo_curve_to(cr, b.x + r * 0.8, b.y + r * 0.28, b.x + r * 0.3, b.y + r * 0.26, b.x - r * 0.05, b.y + r * 0.2);
      break;
    case Beak::Huge:
    case Beak::Casque:
      cairo_move_to(cr, b.x - r * 0.15, b.y - r * 0.5);
      cairo_curve_to(cr, b.x + r * 0.9, b.y - r * 0.75, b.x + r * 1.8, b.y - r * 0.2, b.x + r * 1.75, b.y + r * 0.35);
      cairo_curve_to(cr, b.x + r * 1.2, b.y + r * 0.2, b.x + r * 0.5, b.y + r * 0.45, b.x - r * 0.1, b.y + r * 0.4);
      break;
    case Beak::Pouch:
      cairo_move_to(cr, b.x - r * 0.05, b.y - r * 0.2);
      cairo_line_to(cr, b.x + r * 1.9, b.y - r * 0.02);
      cairo_curve_to(cr, b.x + r * 1.5, b.y + r * 0.9, b.x + r * 0.5, b.y + r * 1.0, b.x - r * 0.05, b.y + r * 0.4);
      break;
  }
  cairo_close_path(cr);
  FillShaded(cr, c, {b.x, b.y - r * 0.2}, r, line);
  if (k.beakShape == Beak::Huge) {  // the dark tip
    Ellipse(cr, {b.x + r * 1.55, b.y + r * 0.1}, r * 0.2, r * 0.22, 0.5);
    Color(cr, Darker(c, 0.55), 0.8);
    cairo_fill(cr);
  }
  // The casque goes on after the bill is filled, so that it sits on top of the bill's upper edge.
  if (k.beakShape == Beak::Casque) {
    Ellipse(cr, {b.x + r * 0.5, b.y - r * 0.75}, r * 0.65, r * 0.25, -0.2);
    FillShaded(cr, Lighter(c, 0.2), {b.x, b.y - r}, r, line);
  }
  (void)s;
}

// Painted from back to front: the pale disc of big-eyed kinds, the eyeball, the pupil and the
// glint. The pupil is set slightly forward, towards the bill.
void Eye(cairo_t* cr, const BirdKind& k, const Layout& L, double line) {
  const double r = L.hr;
  if (k.bigEyes) {
    Ellipse(cr, {L.head.x + r * 0.25, L.head.y + r * 0.05}, r * 0.7, r * 0.62);
    Color(cr, Lighter(k.head, 0.55));
    cairo_fill(cr);
  }
  // Lid repeats this centre and the radius below; change them in both places, or the closed eye
  // will no longer cover the open one.
  const Pt e{L.head.x + r * 0.38, L.head.y - r * 0.12};
  const double er = r * (k.bigEyes ? 0.36 : 0.24);
  Ellipse(cr, e, er, er);
  FillFlat(cr, k.bigEyes ? Hex(0xF7C331) : Rgb{1, 1, 1}, line * 0.7);
  Ellipse(cr, {e.x + er * 0.2, e.y + er * 0.05}, er * 0.6, er * 0.62);
  Color(cr, kInk);
  cairo_fill(cr);
  Ellipse(cr, {e.x + er * 0.35, e.y - er * 0.25}, er * 0.2, er * 0.2);
  Color(cr, {1, 1, 1});
  cairo_fill(cr);
}

void Head(cairo_t* cr, const BirdKind& k, const Layout& L, double line) {
  const double r = L.hr;
  Ellipse(cr, L.head, r, r * 0.95);
  FillShaded(cr, k.head, {L.head.x - r * 0.3, L.head.y - r * 0.4}, r, line);
  if (Set(k.cheek)) {
    Ellipse(cr, {L.head.x + r * 0.12, L.head.y + r * 0.42}, r * 0.32, r * 0.24);
    Color(cr, k.cheek, 0.95);
    cairo_fill(cr);
  }
  // The mask reaches 0.2 r + 0.95 r = 1.15 r forward, beyond the head, so it is clipped to the
  // head less half an outline. The cheek patch fits inside the head and needs no clip.
  if (Set(k.mask)) {
    cairo_save(cr);
    Ellipse(cr, L.head, r - line / 2, r * 0.95 - line / 2);
    cairo_clip(cr);
    Ellipse(cr, {L.head.x + r * 0.2, L.head.y - r * 0.1}, r * 0.95, r * 0.2, 0.1);
    Color(cr, k.mask, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Runs after Head, so the crest overlaps the skull, and before the eye and bill, which stay on top
// of it. Without a crest colour it takes the head's.
void PaintCrest(cairo_t* cr, const BirdKind& k, const Layout& L, double line) {
  const double r = L.hr;
  const Rgb c = Set(k.crestColor) ? k.crestColor : k.head;
  const Pt top{L.head.x, L.head.y - r * 0.92};
  switch (k.crest) {
    case Crest::None: return;
    case Crest::Tuft:
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, top.x - r * 0.15 + i * r * 0.15, top.y + r * 0.1);
        cairo_curve_to(cr, top.x - r * 0.3 + i * r * 0.2, top.y - r * 0.3, top.x - r * 0.05 + i * r * 0.2,
                       top.y - r * 0.45, top.x + r * 0.05 + i * r * 0.18, top.y - r * 0.35);
        Color(cr, kInk);
        cairo_set_line_width(cr, line * 2.6);
        cairo_stroke_preserve(cr);
        Color(cr, c);
        cairo_set_line_width(cr, line * 1.2);
        cairo_stroke(cr);
      }
      return;
    case Crest::Comb:
      for (int i = 0; i < 3; ++i) {
        Ellipse(cr, {top.x - r * 0.3 + i * r * 0.28, top.y - r * 0.05 - (i == 1 ? r * 0.08 : 0)}, r * 0.17, r * 0.22);
        FillFlat(cr, c, line);
      }
      Ellipse(cr, {L.head.x + r * 0.85, L.head.y + r * 0.6}, r * 0.14, r * 0.22);  // wattle
      FillFlat(cr, c, line);
      return;
    case Crest::Cap:
      cairo_save(cr);
      Ellipse(cr, L.head, r - line / 2, r * 0.95 - line / 2);
      cairo_clip(cr);
      // This ellipse rises well above the head; the clip leaves only the part that lies on the
      // skull.
      Ellipse(cr, {L.head.x - r * 0.1, L.head.y - r * 0.85}, r * 0.75, r * 0.45);
      Color(cr, c);
      cairo_fill(cr);
      cairo_restore(cr);
      return;
    case Crest::Horns:
      for (int i = 0; i < 2; ++i) {
        const double x = L.head.x + (i ? r * 0.45 : -r * 0.35);
        cairo_move_to(cr, x - r * 0.22, top.y + r * 0.3);
        cairo_line_to(cr, x + (i ? r * 0.1 : -r * 0.15), top.y - r * 0.3);
        cairo_line_to(cr, x + r * 0.2, top.y + r * 0.25);
        cairo_close_path(cr);
        FillShaded(cr, c, {x, top.y}, r * 0.4, line);
      }
      return;
    case Crest::Plume:
      for (int i = 0; i < 3; ++i) {
        const double a = -2.4 + i * 0.25;
        const Pt tip{top.x + std::cos(a) * r * 1.3, top.y + std::sin(a) * r * 1.1};
        Ellipse(cr, {(top.x + tip.x) / 2, (top.y + tip.y) / 2}, r * 0.65, r * 0.13, a);
        FillShaded(cr, i % 2 ? Lighter(c, 0.15) : c, top, r, line);
      }
      return;
    case Crest::Crown:
      for (int i = 0; i < 7; ++i) {
        // Seven pins spread from 0.7 radians behind straight up to 0.68 in front of it, close to
        // symmetrical.
        const double a = -kPi / 2 - 0.7 + i * 0.23;
        const Pt tip{top.x + std::cos(a) * r * 0.9, top.y + std::sin(a) * r * 0.9};
        cairo_move_to(cr, top.x, top.y + r * 0.1);
        cairo_line_to(cr, tip.x, tip.y);
        Color(cr, kInk);
        cairo_set_line_width(cr, line * 1.6);
        cairo_stroke_preserve(cr);
        Color(cr, c);
        cairo_set_line_width(cr, line * 0.7);
        cairo_stroke(cr);
        Ellipse(cr, tip, r * 0.09, r * 0.09);
        FillFlat(cr, c, line * 0.6);
      }
      return;
  }
}

void Sparkles(cairo_t* cr, double s, int level) {
  const Pt at[] = {{0.12 * s, 0.16 * s}, {0.88 * s, 0.62 * s}, {0.2 * s, 0.85 * s}};
  // Level 30 gives one star, 34 two and 38 three, where min keeps the index inside at. Integer
  // division rounds towards zero, so levels 27 to 29 also give one, and at 26 or below n is zero
  // or less and the loop does not run.
  const int n = std::min(3, 1 + (level - 30) / 4);
  for (int i = 0; i < n; ++i) {
    const double r = (0.045 - 0.008 * i) * s;
    cairo_move_to(cr, at[i].x, at[i].y - r);
    for (int j = 1; j < 8; ++j) {
      const double a = -kPi / 2 + j * kPi / 4;
      // Odd corners are pulled in to 0.28 r, so the eight corners make a star with four points.
      // Corner 0, the top one, is the move_to above.
      const double d = j % 2 ? r * 0.28 : r;
      cairo_line_to(cr, at[i].x + std::cos(a) * d, at[i].y + std::sin(a) * d);
    }
    cairo_close_path(cr);
    Color(cr, Hex(0xFFE37A));
    cairo_fill_preserve(cr);
    Color(cr, Hex(0xF2A81E));
    cairo_set_line_width(cr, s * 0.006);
    cairo_stroke(cr);
  }
}

}  // namespace

// The closed eye of a blink: the lid in the head's colour over the eye, with its line.
void Lid(cairo_t* cr, const BirdKind& k, const Layout& L, double line) {
  const double r = L.hr;
  const Pt e{L.head.x + r * 0.38, L.head.y - r * 0.12};
  // The extra half line hides the outline of the open eye, which sticks out by 0.35 line.
  const double er = r * (k.bigEyes ? 0.36 : 0.24) + line * 0.5;
  Ellipse(cr, e, er, er);
  // Big-eyed kinds have the pale disc behind the eye, so their lid takes the disc's colour instead
  // of the head's.
  Color(cr, k.bigEyes ? Lighter(k.head, 0.55) : k.head);
  cairo_fill(cr);
  cairo_new_path(cr);
  // With y downwards, the angles from 0.25 to pi - 0.25 trace the lower side of the circle, so the
  // closed lid is a line that sags in the middle.
  cairo_arc(cr, e.x, e.y - er * 0.2, er * 0.9, 0.25, kPi - 0.25);
  Color(cr, kInk);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// The context's transform and settings are back as they were on return, so calls can follow one
// another on the same context. kWhole leaves out kLid: a blink is had by asking for the lid too,
// or by painting it alone over a finished bird.
void PaintBird(cairo_t* cr, const BirdKind& kind, double size, int level, bool wingRaised, int layers) {
  const Layout L = Arrange(kind, size);
  const double line = size * 0.016;
  cairo_save(cr);
  // A margin all round, so that no bill or tail touches the cell's edge.
  cairo_translate(cr, size * 0.06, size * 0.05);
  // The translation comes first and is not scaled, so the bird's square lands between 0.06 and
  // 0.94 of the size across and 0.05 and 0.93 down. Line widths shrink by 0.88 as well.
  cairo_scale(cr, 0.88, 0.88);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (layers & kBack) {
    // A soft shadow on the ground.
    Ellipse(cr, {L.body.x, std::max(L.legBottom, L.body.y + L.ry) + size * 0.015}, L.rx * 0.85, size * 0.025);
    Color(cr, {0, 0, 0}, 0.18);
    cairo_fill(cr);
    PaintTail(cr, kind, L, size, line);
    Legs(cr, kind, L, size, line);
    Body(cr, kind, L, size, line);
  }
  if (layers & kWing) Wing(cr, kind, L, size, line, wingRaised);
  if (layers & kFront) {
    Neck(cr, kind, L, size, line);
    Head(cr, kind, L, line);
    PaintCrest(cr, kind, L, line);
    Eye(cr, kind, L, line);
    PaintBeak(cr, kind, L, size, line);
    if (kind.sparkle) Sparkles(cr, size, level);
  }
  if (layers & kLid) Lid(cr, kind, L, line);
  cairo_restore(cr);
}

}  // namespace assetgen
