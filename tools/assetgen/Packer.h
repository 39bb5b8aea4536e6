#pragma once
// Pictures of any size packed in rows into one atlas: a PNG and the JSON rectangles the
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
};

// Packs the pictures (2 pixels apart) into a texture `width` wide and writes
// folder/name.png and folder/name.atlas.
bool WritePacked(const std::string& folder, const std::string& name, std::vector<Picture> pictures, int width,
                 std::string& error);

}  // namespace assetgen
