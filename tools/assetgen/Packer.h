#pragma once
// Pictures of any size packed in rows into one atlas: a picture and the JSON rectangles the
// engine reads.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Picture {
  std::string name;
  int w, h;                             // pixels
  std::function<void(cairo_t*)> paint;  // paints into (0, 0, w, h)
  double pivotX = 0.5, pivotY = 0.5;    // fractions, y from the bottom
  int border[4] = {0, 0, 0, 0};         // 9-slice margins: left, bottom, right, top
  double ppu = 100;
  // A ring of this many pixels round the picture in the atlas, outside its rectangle:
  // what the painter draws there, and where it draws nothing the picture's own edge
  // pixel repeated. A filtering renderer that samples across the edge of a tile then
  // reads its neighbour (or the tile itself), never the empty gap between pictures.
  int bleed = 0;
  // The sides (kLeft | kTop | kRight | kBottom) beyond which an empty ring repeats the
  // edge: a tile's outer sides only. Beyond an inner side lies its neighbour, which may be
  // empty there too.
  static constexpr unsigned kLeft = 1, kTop = 2, kRight = 4, kBottom = 8;
  unsigned repeatSides = kLeft | kTop | kRight | kBottom;
};

// A picture of w × h pixels painted by `paint`, with equal 9-slice margins of `border`.
inline Picture MakePicture(std::string name, int w, int h, std::function<void(cairo_t*)> paint, int border = 0) {
  Picture p;
  p.name = std::move(name), p.w = w, p.h = h, p.paint = std::move(paint);
  for (int& b : p.border) b = border;
  return p;
}

// A large picture cut into columns × rows tiles named name_0, name_1, … (row by row from
// the top left): very large textured triangles draw poorly in software renderers. Each
// tile bleeds one pixel of its neighbours, so that the tiles meet without a seam however
// they are scaled.
std::vector<Picture> Tiled(const std::string& name, int w, int h, int columns, int rows, double ppu,
                           const std::function<void(cairo_t*)>& paint);

// Packs the pictures (their rectangles with their bleed rings 2 pixels apart) into a texture `width` wide and writes
// folder/name.rgba (raw pixels) and folder/name.atlas.
bool WritePacked(const std::string& folder, const std::string& name, std::vector<Picture> pictures, int width,
                 std::string& error);

}  // namespace assetgen
