#pragma once
// The level-up popup's pictures: the festive ribbon banner its title sits on, and the
// level emblem (a rosette with tails) whose centre holds the new level's number, in one
// colour for each of the three openings.
#include <vector>

#include "Packer.h"

namespace assetgen {

std::vector<Picture> LevelUpPictures();

}  // namespace assetgen
