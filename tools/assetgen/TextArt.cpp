/*
 * Finds an installed font through fontconfig and draws outlined captions with it. FindFont
 * completes the pattern, asks for the best match, refuses one of another family and wraps the rest
 * as a shared cairo face; on failure it sets the error and returns null. OutlinedCaption takes
 * such a face, measures the text at full size, shrinks it to its box, then strokes and fills one
 * path.
 */
#include "TextArt.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

#include "Draw.h"

namespace assetgen {

namespace {

// The family named before the first ':' of a fontconfig pattern.
std::string FamilyOf(const std::string& pattern) { return pattern.substr(0, pattern.find(':')); }

// A font may carry several family names, for instance in different languages, so the search runs
// until the index finds no more. The comparison is exact, letter case included.
bool HasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (family == reinterpret_cast<const char*>(name)) return true;
  return false;
}

}  // namespace

FontFace FindFont(const std::string& pattern, std::string& error) {
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
      FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
  if (!wanted) {
    error = "'" + pattern + "' is no font pattern";
    return nullptr;
  }
  // FcFontMatch expects a pattern that has been through both substitutions.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, wanted.get(), &result),
                                                                FcPatternDestroy);
  // fontconfig always answers with some font: one of another family would draw boxes.
  if (!match || !HasFamily(match.get(), FamilyOf(pattern))) {
    error = "font '" + pattern + "' not found (install the Debian font packages listed in ./run)";
    return nullptr;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match.get());
  // Cairo reports failure through the face's status, not by a null pointer.
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    error = "cairo cannot use font '" + pattern + "'";
    return nullptr;
  }
  return FontFace(face, cairo_font_face_destroy);
}

void OutlinedCaption(cairo_t* cr, const FontFace& face, const std::string& text, double w, double h, double maxSize) {
  cairo_set_font_face(cr, face.get());
  const double outline = maxSize * 0.16;
  cairo_set_font_size(cr, maxSize);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Shrunk to the room left inside the outline on both sides.
  const double size = maxSize * std::min({1.0, (w - 2 * outline) / std::max(1.0, ext.width),
                                          (h - 2 * outline) / std::max(1.0, ext.height)});
  // With maxSize 50 the outline is 8; text 368 wide in a box of 200 has 184 left, so the size
  // becomes 25. The text is measured again because its extents change with the size.
  cairo_set_font_size(cr, size);
  cairo_text_extents(cr, text.c_str(), &ext);
  // The bearings lead from the pen's origin to the ink's corner; subtracting them centres the ink
  // itself.
  cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, (h - ext.height) / 2 - ext.y_bearing);
  cairo_text_path(cr, text.c_str());
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Color(cr, kInk);
  // Doubled because the white fill hides the inner half of the stroke.
  cairo_set_line_width(cr, outline * size / maxSize * 2);
  cairo_stroke_preserve(cr);
  Color(cr, {1, 1, 1});
  cairo_fill(cr);
}

}  // namespace assetgen
