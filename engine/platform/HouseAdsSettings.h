#pragma once
// How the house video behaves, so that every road of a rewarded ad can be tried on the
// desktop: whether a load finds a video, how long it takes, and what the player does.
namespace engine {

struct HouseAdsSettings {
  enum class Fill {
    Fill,    // a load finds a video
    NoFill,  // a load is never answered (a network that does not reply)
    Error,   // a load fails with errorCode
  };
  enum class Choice {
    Player,  // the close button waits for the player's own press
    Watch,   // the player watches to the end and then closes the video
    Abort,   // the player closes the video a second into it, before the reward
  };

  Fill fill = Fill::Fill;
  int errorCode = 0;
  double loadDelaySeconds = 0;
  Choice choice = Choice::Player;
};

}  // namespace engine
