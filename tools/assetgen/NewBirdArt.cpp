#include "NewBirdArt.h"

#include <cmath>

#include "AppIcon.h"
#include "Draw.h"
#include "TextArt.h"

namespace assetgen {

namespace {

// A soft sunburst: pale rays from the middle that fade out towards the edge.
void Rays(cairo_t* cr, double s) {
  const Pt c{s / 2, s / 2};
  constexpr int kRays = 14;
  for (int i = 0; i < kRays; ++i) {
    const double a = i * 2 * kPi / kRays, half = kPi / kRays * 0.55;
    cairo_move_to(cr, c.x, c.y);
    cairo_arc(cr, c.x, c.y, s / 2, a - half, a + half);
    cairo_close_path(cr);
  }
  cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, s / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.7, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 0.9, 0.45, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.45, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A glow in the middle, where the bird stands.
  Ellipse(cr, c, s * 0.3, s * 0.3);
  g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, s * 0.3);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// An arrow rising out of an open tray: send the picture somewhere.
void IconShare(cairo_t* cr, double s) {
  cairo_move_to(cr, s * 0.22, s * 0.5);
  cairo_line_to(cr, s * 0.22, s * 0.82);
  cairo_line_to(cr, s * 0.78, s * 0.82);
  cairo_line_to(cr, s * 0.78, s * 0.5);
  OutlinedStroke(cr, s * 0.09);
  cairo_move_to(cr, s * 0.5, s * 0.64);
  cairo_line_to(cr, s * 0.5, s * 0.16);
  cairo_move_to(cr, s * 0.33, s * 0.31);
  cairo_line_to(cr, s * 0.5, s * 0.15);
  cairo_line_to(cr, s * 0.67, s * 0.31);
  OutlinedStroke(cr, s * 0.09);
}

void GoldStar(cairo_t* cr, double s) {
  Star(cr, {s / 2, s / 2 + s * 0.04}, s * 0.46, 0.48);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillShaded(cr, Hex(0xFFC33B), {s * 0.38, s * 0.3}, s * 0.55, s * 0.05);
  Star(cr, {s * 0.44, s * 0.42}, s * 0.12, 0.48);
  Color(cr, {1, 1, 1}, 0.55);
  cairo_fill(cr);
}

// The red dot that says something new waits behind a button.
void Badge(cairo_t* cr, double s) {
  Ellipse(cr, {s / 2, s / 2}, s * 0.42, s * 0.42);
  FillShaded(cr, Hex(0xE8465A), {s * 0.38, s * 0.32}, s * 0.45, s * 0.08);
  cairo_move_to(cr, s / 2, s * 0.3);
  cairo_line_to(cr, s / 2, s * 0.54);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Color(cr, {1, 1, 1});
  cairo_set_line_width(cr, s * 0.13);
  cairo_stroke(cr);
  Ellipse(cr, {s / 2, s * 0.71}, s * 0.07, s * 0.07);
  cairo_fill(cr);
}

// A warm glow behind a button that has something new.
void Glow(cairo_t* cr, double s) {
  Ellipse(cr, {s / 2, s / 2}, s / 2, s / 2);
  cairo_pattern_t* g = cairo_pattern_create_radial(s / 2, s / 2, s * 0.2, s / 2, s / 2, s / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.55, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.3, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

struct Caption {
  const char* language;  // the eLanguage name the game picks the picture by
  const char* font;      // fontconfig pattern
  const char* words;
};

// The rating button's caption in each language (the game's other texts are in the text
// table; this one is a picture, drawn once here).
constexpr Caption kRateCaptions[] = {
    {"EN", "Comfortaa:bold", "Rate us"},
    {"JP", "Noto Sans CJK JP:bold", "評価する"},
    {"ZH_TW", "Noto Sans CJK TC:bold", "去評分"},
    {"ZH_CH", "Noto Sans CJK SC:bold", "去评分"},
};

}  // namespace

std::vector<Picture> NewBirdPictures() {
  return {
      MakePicture("NewBirdRays", 512, 512, [](cairo_t* cr) { Rays(cr, 512); }),
      MakePicture("IconShare", 96, 96, [](cairo_t* cr) { IconShare(cr, 96); }),
      MakePicture("LogoIcon", 200, 200, [](cairo_t* cr) { PaintAppIcon(cr, 200); }),
      MakePicture("RateStar", 150, 150, [](cairo_t* cr) { GoldStar(cr, 150); }),
      MakePicture("Badge", 64, 64, [](cairo_t* cr) { Badge(cr, 64); }),
      MakePicture("ButtonLight", 256, 256, [](cairo_t* cr) { Glow(cr, 256); }),
  };
}

bool AddRateCaptions(std::vector<Picture>& pictures, std::string& error) {
  for (const Caption& c : kRateCaptions) {
    FontFace face = FindFont(c.font, error);
    if (!face) return false;
    const std::string words = c.words;
    pictures.push_back(MakePicture(std::string("RateCaption_") + c.language, 300, 90,
                                   [face, words](cairo_t* cr) { OutlinedCaption(cr, face, words, 300, 90, 62); }));
  }
  return true;
}

}  // namespace assetgen
