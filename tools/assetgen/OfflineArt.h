#pragma once
// The welcome-back popup's picture: a bird asleep under the night sky beside the coins
// the flock earned meanwhile.
#include <vector>

#include "Packer.h"

namespace assetgen {

std::vector<Picture> OfflinePictures();

}  // namespace assetgen
