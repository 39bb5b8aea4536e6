#pragma once
// The game's icon, for the desktop's menus and the window: a bird on the grass inside a
// piece of its track, in the same flat style with soft shading and dark outlines.
#include <cairo.h>

#include <string>

namespace assetgen {

// Writes folder/featherloop.png (256 pixels, the window's icon) and
// folder/featherloop-48.png (the smallest size desktops ask for). False with a message on
// a write error.
// The icon painted into (0, 0, size, size): also the logo a shared screenshot carries.
void PaintAppIcon(cairo_t* cr, int size);

bool WriteAppIcons(const std::string& folder, std::string& error);

// The icon on a square of size pixels at the origin: also the logo a shared picture carries.
void PaintAppIcon(cairo_t* cr, int size);

}  // namespace assetgen
