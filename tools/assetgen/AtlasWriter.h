#pragma once
// Cells of equal size painted one by one into a grid, written as an atlas: a picture and the
// JSON rectangles the engine reads.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct AtlasCell {
  std::string name;
  double pivotX = 0.5, pivotY = 0.5;  // fractions of the cell, y from the bottom
};

// Paints `cells` with `paint(cr, index)` into squares of `cell` pixels, `columns` a row,
// and writes folder/name.rgba (raw pixels, what the game reads at start) or, with
// `compress`, folder/name.png (for atlases the game does not read at start), and
// folder/name.atlas. False (with a message) on a write error.
bool WriteAtlas(const std::string& folder, const std::string& name, const std::vector<AtlasCell>& cells, int cell,
                int columns, double pixelsPerUnit, const std::function<void(cairo_t*, size_t)>& paint,
                std::string& error, bool compress = false);

}  // namespace assetgen
