#include "AppIcon.h"

#include "BirdPainter.h"
#include "Draw.h"

namespace assetgen {

namespace {

// Drawn on a 256-unit square and scaled, so every size is the same picture.
constexpr double kDesign = 256;
constexpr int kKingfisher = 9;  // blue and orange: it stands out from the grass at any size

void PaintTile(cairo_t* cr) {
  RoundedRect(cr, 8, 8, kDesign - 16, kDesign - 16, 52);
  FillVertical(cr, Hex(0xA5DD84), Hex(0x6DB94E), 8, kDesign - 8, 0);
}

// The track runs round the tile as a ring: cream rim, the running surface, one dashed lane.
void PaintTrack(cairo_t* cr) {
  const Pt c{kDesign / 2, kDesign / 2 + 6};
  cairo_save(cr);
  RoundedRect(cr, 8, 8, kDesign - 16, kDesign - 16, 52);
  cairo_clip(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c.x, c.y, 112, 0, 2 * kPi);
  cairo_set_line_width(cr, 40);
  Color(cr, Hex(0xF4F1E6));
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c.x, c.y, 112, 0, 2 * kPi);
  cairo_set_line_width(cr, 30);
  Color(cr, Hex(0xD99A5B));
  cairo_stroke(cr);
  const double dash[] = {14, 11};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c.x, c.y, 112, 0, 2 * kPi);
  cairo_set_line_width(cr, 3.5);
  Color(cr, {1, 1, 1}, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintAppIcon(cairo_t* cr, int size) {
  cairo_scale(cr, size / kDesign, size / kDesign);
  PaintTile(cr);
  PaintTrack(cr);
  // A soft shadow under the bird's feet, then the bird itself, a little larger than the
  // tile's middle so it reads at small sizes.
  Ellipse(cr, {kDesign / 2, 196}, 58, 12);
  Color(cr, Hex(0x2B2430), 0.18);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 20, 14);
  PaintBird(cr, BirdKinds()[kKingfisher - 1], kDesign - 40, kKingfisher);
  cairo_restore(cr);
  // The tile's outline last, over the track's ends.
  RoundedRect(cr, 8, 8, kDesign - 16, kDesign - 16, 52);
  Color(cr, kInk);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
}

namespace {

bool WriteIcon(const std::string& path, int size, std::string& error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  PaintAppIcon(cr, size);
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written) error = "cannot write " + path;
  return written;
}

}  // namespace

bool WriteAppIcons(const std::string& folder, std::string& error) {
  return WriteIcon(folder + "/featherloop.png", 256, error) && WriteIcon(folder + "/featherloop-48.png", 48, error);
}

}  // namespace assetgen
