#pragma once
// Where the house video is drawn: the game lays the card over itself (it knows the birds
// the video parades). The screen reads the countdown from the video each frame and hands
// the player's press on its close button back to it.
namespace engine {

class HouseRewardedAd;

class IHouseVideoScreen {
 public:
  virtual ~IHouseVideoScreen() = default;
  // The video begins; the screen covers the game until CloseVideo.
  virtual void OpenVideo(HouseRewardedAd& video) = 0;
  virtual void CloseVideo() = 0;
};

}  // namespace engine
