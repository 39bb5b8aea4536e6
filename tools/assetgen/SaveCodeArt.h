#pragma once
// The save code's icons: a sheet with a code on it moving between two devices (the way
// into the save code from the settings), two sheets (copy) and a clipboard (paste).
#include <vector>

#include "Packer.h"

namespace assetgen {

std::vector<Picture> SaveCodePictures();

}  // namespace assetgen
