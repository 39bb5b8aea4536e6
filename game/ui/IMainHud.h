#pragma once
// What the board, the birds and the tutorial ask of the main screen's HUD, which stands
// above them: they reach it through this interface rather than through its panels.
#include "engine/core/Math.h"

namespace game {

class IMainHud {
 public:
  virtual ~IMainHud() = default;
  // The buttons of the main screen follow the tutorial's progress.
  virtual void ActiveButtons() = 0;
  // The buy button's bird and price follow the highest bird.
  virtual void RefreshMinLvCost() = 0;
  // Where a bought bird flies in from, in world units.
  virtual engine::Vec3 BuyButtonPos() const = 0;
  // The shop button's badge: birds worth a look wait in the shop.
  virtual void ShowShopTip(bool show) = 0;
  // The album button's badge and glow follow whether a decoration is due and not owned.
  virtual void ShowAlbumTip() = 0;
};

}  // namespace game
