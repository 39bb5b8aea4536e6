#pragma once
// The popups' kit: panels, ribbon, close and ad buttons, switches, list rows, the loading
// icon, the five-fold badge, the quit and play icons and the full board.
#include <vector>

#include "Packer.h"

namespace assetgen {

std::vector<Picture> UiKitPictures();

}  // namespace assetgen
