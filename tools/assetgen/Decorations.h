#pragma once
// The seven decorations of the scene and their icons for the album.
#include <vector>

#include "Packer.h"

namespace assetgen {

// The fence's gate at the top of the field: this many field pixels either side of its
// middle, room for the HUD's money and income on every screen shape.
constexpr double kFenceGateHalfWidth = 320;

// "Deco_TrackLand" … "Deco_Fence": the pictures placed in the scene (100 pixels a unit).
std::vector<Picture> DecorationPictures();
// "TrackLand" … "Fence": the album's icons, 128 pixels.
std::vector<Picture> DecorationIcons();

}  // namespace assetgen
