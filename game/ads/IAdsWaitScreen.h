#pragma once
// What the player sees while a rewarded video is awaited: the game's loading overlay, a
// popup of a higher tier, handed to the ads service at start-up.
namespace game {

class IAdsWaitScreen {
 public:
  virtual ~IAdsWaitScreen() = default;
  virtual void ShowWait() = 0;
  virtual void HideWait() = 0;
};

}  // namespace game
