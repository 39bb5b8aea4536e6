#pragma once
// The popups' kit: panels, ribbon, close and ad buttons, switches, list rows, the loading
// icon, the five-fold badge, the quit and play icons, the full board, the options'
// switches, the rate and share icons and the logo a shared picture carries.
#include <vector>

#include "Packer.h"

namespace assetgen {

std::vector<Picture> UiKitPictures();

}  // namespace assetgen
