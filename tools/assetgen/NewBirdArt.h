#pragma once
// The pictures of the new-bird reveal and the rating prompt: the rays behind a new bird,
// the share icon, the logo a shared screenshot carries, the rating star, the HUD's badge
// and glow, and the rating button's caption drawn in each language.
#include <string>
#include <vector>

#include "Packer.h"

namespace assetgen {

std::vector<Picture> NewBirdPictures();

// Adds "RateCaption_EN", "_JP", "_ZH_TW" and "_ZH_CH" to pictures; false with a message
// when a font they need is not installed.
bool AddRateCaptions(std::vector<Picture>& pictures, std::string& error);

}  // namespace assetgen
