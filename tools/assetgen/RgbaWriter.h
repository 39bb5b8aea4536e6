#pragma once
// Writes a cairo image surface in the game's own RGBA picture format (RawPixelsFormat.h):
// the game reads its atlases at every start, and this is the format its textures hold,
// so reading one is a copy from the file. Inflating compressed pictures was most of a
// start's work; stored PNGs still cost their checksums and copies through the decoder.
#include <cairo.h>

#include <string>

namespace assetgen {

bool WriteRgba(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace assetgen
