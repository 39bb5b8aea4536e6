#pragma once
// Writes a cairo image surface as a PNG whose pixels are stored, not compressed: the game
// reads its atlases at every start, and inflating compressed pictures was most of that
// start's work.
#include <cairo.h>

#include <string>

namespace assetgen {

bool WriteStoredPng(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace assetgen
