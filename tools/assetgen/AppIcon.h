#pragma once
// The game's icon, for the desktop's menus and the window: a bird on the grass inside a
// piece of its track, in the same flat style with soft shading and dark outlines.
#include <string>

namespace assetgen {

// Writes folder/featherloop.png (256 pixels, the window's icon) and
// folder/featherloop-48.png (the smallest size desktops ask for). False with a message on
// a write error.
bool WriteAppIcons(const std::string& folder, std::string& error);

}  // namespace assetgen
