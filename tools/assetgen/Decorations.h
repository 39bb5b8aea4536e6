#pragma once
// The seven decorations of the scene and their icons for the album.
#include <vector>

#include "Packer.h"

namespace assetgen {

// "Deco_TrackLand" … "Deco_Fence": the pictures placed in the scene (100 pixels a unit).
std::vector<Picture> DecorationPictures();
// "TrackLand" … "Fence": the album's icons, 128 pixels.
std::vector<Picture> DecorationIcons();

}  // namespace assetgen
