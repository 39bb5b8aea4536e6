/*
 * Lays pictures out in rows, paints them all onto one surface and writes its pixels along with a
 * JSON list of rectangles. Layout comes first, since the surface's height is known only once every
 * picture has a spot. Bleed rings are completed after all painting, directly in the pixels, and
 * before the surface is written. A large picture can first be cut into tiles, each of which runs
 * the full painter through its own window.
 */
#include "Packer.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include <sstream>
#include "RgbaWriter.h"

namespace assetgen {

std::vector<Picture> Tiled(const std::string& name, int w, int h, int columns, int rows, double ppu,
                           const std::function<void(cairo_t*)>& paint) {
  std::vector<Picture> tiles;
  // Integer division: w and h should be multiples of the counts. A width of 100 in 3 columns gives
  // tiles of 33, and the last pixel column belongs to none.
  const int tw = w / columns, th = h / rows;
  for (int q = 0; q < columns * rows; ++q) {
    const double x = (q % columns) * tw, y = (q / columns) * th;
    Picture p;
    p.name = name + "_" + std::to_string(q), p.w = tw, p.h = th, p.ppu = ppu, p.bleed = 1;
    const int col = q % columns, row = q / columns;
    // In a grid of 3 columns and 2 rows, tile 4 is column 1, row 1, so only its bottom side
    // repeats.
    p.repeatSides = (col == 0 ? Picture::kLeft : 0u) | (row == 0 ? Picture::kTop : 0u) |
                    (col == columns - 1 ? Picture::kRight : 0u) | (row == rows - 1 ? Picture::kBottom : 0u);
    // Clipped to the whole picture: beyond its outer edges the bleed repeats the edge.
    p.paint = [paint, x, y, w, h](cairo_t* cr) {
      // Shifting first puts the clip in whole-picture coordinates; the packer's own clip then
      // narrows it to this tile and its ring.
      cairo_translate(cr, -x, -y);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_clip(cr);
      paint(cr);
    };
    tiles.push_back(std::move(p));
  }
  return tiles;
}

namespace {

// Where the painter left the bleed ring empty beyond the picture's outer edges, the
// nearest pixel of the picture's own edge takes its place. Beyond a tile's inner edge the
// ring holds what the neighbour has, empty or not: repeating the edge there put a faint
// line where the neighbour is clear.
void RepeatEdgesIntoEmptyBleed(cairo_surface_t* surface, const Picture& p, int left, int top) {
  if (p.bleed <= 0) return;
  // Cairo must finish pending drawing before its pixels are touched directly, and be told
  // afterwards that they changed.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const auto at = [&](int x, int y) { return reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride)) + x; };
  for (int y = top - p.bleed; y < top + p.h + p.bleed; ++y) {
    for (int x = left - p.bleed; x < left + p.w + p.bleed; ++x) {
      const bool inside = x >= left && x < left + p.w && y >= top && y < top + p.h;
      // ARGB32 keeps alpha in the top byte of each 32-bit pixel. Anything the painter left there,
      // even faintly visible, is kept.
      if (inside || (*at(x, y) >> 24) != 0) continue;
      const bool outer =
          (x < left && (p.repeatSides & Picture::kLeft)) || (x >= left + p.w && (p.repeatSides & Picture::kRight)) ||
          (y < top && (p.repeatSides & Picture::kTop)) || (y >= top + p.h && (p.repeatSides & Picture::kBottom));
      if (!outer) continue;
      *at(x, y) = *at(std::clamp(x, left, left + p.w - 1), std::clamp(y, top, top + p.h - 1));
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

bool WritePacked(const std::string& folder, const std::string& name, std::vector<Picture> pictures, int width,
                 std::string& error) {
  constexpr int kGap = 2;
  struct Spot {
    int x, y;
  };
  std::vector<Spot> spots(pictures.size());
  // Rows of pictures, tallest first, so that each row wastes little.
  std::vector<size_t> order(pictures.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Only the order of placement is sorted; spots keep the caller's indices, so the JSON lists
  // pictures as given. The stable sort leaves equal heights in that order too.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pictures[a].h > pictures[b].h; });
  // Each picture takes its rectangle and its bleed ring.
  int x = 0, y = 0, rowHeight = 0;
  for (size_t i : order) {
    const Picture& p = pictures[i];
    const int w = p.w + 2 * p.bleed, h = p.h + 2 * p.bleed;
    if (w > width) return error = "picture " + p.name + " is wider than its atlas", false;
    // With width 100, a picture 60 wide moves x to 62, and one 40 wide then starts a new row as
    // 102 exceeds 100. y must advance before rowHeight is cleared.
    if (x + w > width) x = 0, y += rowHeight + kGap, rowHeight = 0;
    spots[i] = {x + p.bleed, y + p.bleed};
    x += w + kGap;
    // The sort ignores bleed, so a later picture with a wider ring can still be the tallest in its
    // row.
    rowHeight = std::max(rowHeight, h);
  }
  const int height = y + rowHeight;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  std::ostringstream json;
  json << "{\"sprites\": [\n";
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    cairo_save(cr);
    // The clip includes the ring but the origin is the picture's own corner, so a painter may draw
    // into its bleed at negative coordinates yet cannot reach a neighbour.
    cairo_rectangle(cr, spots[i].x - p.bleed, spots[i].y - p.bleed, p.w + 2 * p.bleed, p.h + 2 * p.bleed);
    cairo_clip(cr);
    cairo_translate(cr, spots[i].x, spots[i].y);
    p.paint(cr);
    cairo_restore(cr);
    // The rectangle leaves out the bleed ring. Names are written unescaped, so they must hold no
    // quotes or backslashes.
    json << "  {\"name\": \"" << p.name << "\", \"x\": " << spots[i].x << ", \"y\": " << spots[i].y
         << ", \"w\": " << p.w << ", \"h\": " << p.h << ", \"pivot\": [" << p.pivotX << ", " << p.pivotY
         << "], \"border\": [" << p.border[0] << ", " << p.border[1] << ", " << p.border[2] << ", " << p.border[3]
         << "], \"ppu\": " << p.ppu << "}" << (i + 1 < pictures.size() ? "," : "") << "\n";
  }
  json << "]}\n";
  cairo_destroy(cr);
  for (size_t i = 0; i < pictures.size(); ++i) RepeatEdgesIntoEmptyBleed(surface, pictures[i], spots[i].x, spots[i].y);
  const bool written = WriteRgba(surface, folder + "/" + name + ".rgba", error);
  // Released before the result is checked, so that a failed write frees the surface too.
  cairo_surface_destroy(surface);
  if (!written) return false;
  std::ofstream out(folder + "/" + name + ".atlas");
  out << json.str();
  if (!out) return error = "cannot write " + folder + "/" + name + ".atlas", false;
  return true;
}

}  // namespace assetgen
