#pragma once
// The popups' kit: panels, ribbon, close and ad buttons, switches, list rows, the loading
// icon and the five-fold badge.
#include <vector>

#include "Packer.h"

namespace assetgen {

std::vector<Picture> UiKitPictures();

}  // namespace assetgen
