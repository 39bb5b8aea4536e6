#pragma once
// The pictures of the scene and the HUD: the field with its track, the places, boxes,
// bucket, markers, flags, the finger, particles' sprites, buttons and icons.
#include <vector>

#include "Packer.h"

namespace assetgen {

std::vector<Picture> PropPictures();

}  // namespace assetgen
