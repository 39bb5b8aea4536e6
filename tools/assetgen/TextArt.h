#pragma once
// Words drawn into a picture (captions that are pictures, such as the rating button's),
// in a font of the system's font packages found with fontconfig. The fonts never fall
// back: a font that is not installed is an error naming it, not a caption of empty boxes.
#include <cairo.h>

#include <memory>
#include <string>

namespace assetgen {

using FontFace = std::shared_ptr<cairo_font_face_t>;

// The face fontconfig finds for pattern ("Noto Sans CJK TC:bold"); null, with error set,
// when the family it names is not installed.
FontFace FindFont(const std::string& pattern, std::string& error);

// text centred in (0, 0, w, h): white with the game's dark outline, as large as fits up to
// maxSize pixels.
void OutlinedCaption(cairo_t* cr, const FontFace& face, const std::string& text, double w, double h, double maxSize);

}  // namespace assetgen
