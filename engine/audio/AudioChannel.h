#pragma once
// A channel of sound (music, effects): one looping clip at a time and any number of
// overlapping one-shots, sharing one volume and one mute switch.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioChannel {
 public:
  // Room for as many one-shots as a mixer sounds at once, so that a new one (a coin at
  // every lap) does not grow the list in the middle of play.
  explicit AudioChannel(IAudioBackend& backend) : backend_(backend) { shots_.reserve(kShotsReserve); }

  // Replaces the looping clip (or plays it once when loop is false).
  void Play(const std::shared_ptr<AudioClip>& clip, bool loop = true);
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
  void Stop();
  void SetVolume(float volume);
  void SetMute(bool mute);
  // The player's level for the channel (0 … 1), over the volume the game sets: the game's
  // ducking and fades keep working under it.
  void SetGain(float gain);
  float Gain() const { return gain_; }
  float Volume() const { return volume_; }
  bool IsMuted() const { return muted_; }
  const std::string& CurrentClip() const { return current_; }

 private:
  static constexpr size_t kShotsReserve = 32;
  float Effective() const { return muted_ ? 0.0f : volume_ * gain_; }
  void Prune();

  IAudioBackend& backend_;
  float volume_ = 1;
  float gain_ = 1;
  bool muted_ = false;
  int loopVoice_ = -1;
  std::string current_;
  std::vector<int> shots_;
};

}  // namespace engine
