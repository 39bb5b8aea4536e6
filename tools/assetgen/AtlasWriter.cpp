/*
 * Paints all cells onto one cairo surface and collects their JSON rectangles in the same pass, so
 * picture and text agree on every position. The picture is written first and the .atlas text only
 * after it succeeds. The surface is released before either result is looked at, so a failure leaks
 * nothing.
 */
#include "AtlasWriter.h"

#include <fstream>

#include <sstream>
#include "RgbaWriter.h"

namespace assetgen {

bool WriteAtlas(const std::string& folder, const std::string& name, const std::vector<AtlasCell>& cells, int cell,
                int columns, double pixelsPerUnit, const std::function<void(cairo_t*, size_t)>& paint,
                std::string& error, bool compress) {
  // Rounds up, so a part-filled last row still gets its height: 40 cells in 7 columns give 46 / 7
  // = 6 rows. Zero columns would divide by zero.
  const int rows = int((cells.size() + size_t(columns) - 1) / size_t(columns));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cell * columns, cell * rows);
  cairo_t* cr = cairo_create(surface);
  std::ostringstream json;
  json << "{\"sprites\": [\n";
  for (size_t i = 0; i < cells.size(); ++i) {
    const int x = int(i % size_t(columns)) * cell, y = int(i / size_t(columns)) * cell;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, cell, cell);
    // Clip and origin belong to this cell alone: paint draws from (0, 0) and cannot spill into a
    // neighbour, and the restore undoes both.
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    paint(cr, i);
    cairo_restore(cr);
    json << "  {\"name\": \"" << cells[i].name << "\", \"x\": " << x << ", \"y\": " << y << ", \"w\": " << cell
         << ", \"h\": " << cell << ", \"pivot\": [" << cells[i].pivotX << ", " << cells[i].pivotY
         << "], \"ppu\": " << pixelsPerUnit << "}" << (i + 1 < cells.size() ? "," : "") << "\n";
  }
  json << "]}\n";
  cairo_destroy(cr);
  const std::string picture = folder + "/" + name + (compress ? ".png" : ".rgba");
  // The comma expression stores the message and yields false.
  const bool written = compress ? cairo_surface_write_to_png(surface, picture.c_str()) == CAIRO_STATUS_SUCCESS ||
                                      (error = "cannot write " + picture, false)
                                : WriteRgba(surface, picture, error);
  cairo_surface_destroy(surface);
  if (!written) return false;
  std::ofstream out(folder + "/" + name + ".atlas");
  out << json.str();
  if (!out) {
    error = "cannot write " + folder + "/" + name + ".atlas";
    return false;
  }
  return true;
}

}  // namespace assetgen
