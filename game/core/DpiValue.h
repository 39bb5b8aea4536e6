#pragma once
// The layout of one screen shape: the camera's zoom, the canvases' reference resolution,
// and the heights of the HUD's elements and of the sell area. Each observer keeps its own
// x and takes only its y from here.
#include "engine/core/Math.h"

namespace game {

struct DpiValue {
  float CameraSize;          // the camera's half height, world units
  engine::Vec2 Resolutions;  // the canvases' reference resolution
  // Anchored heights of the HUD's elements, canvas units.
  float BottomButtonY;  // the buy and shop buttons
  float MoneyPerY;
  float MoneyY;
  float ButtonSpeedUpY;
  float ButtonAlbumY;
  float ButtonOptionY;
  float SliderExpY;
  float ImageLevelY;
  float SellGroupY;  // world units
};

}  // namespace game
