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
  explicit AudioChannel(IAudioBackend& backend) : backend_(backend) {}

  // Replaces the looping clip (or plays it once when loop is false).
  void Play(const std::shared_ptr<AudioClip>& clip, bool loop = true);
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
  void Stop();
  void SetVolume(float volume);
  void SetMute(bool mute);
  float Volume() const { return volume_; }
  bool IsMuted() const { return muted_; }
  const std::string& CurrentClip() const { return current_; }

 private:
  float Effective() const { return muted_ ? 0.0f : volume_; }
  void Prune();

  IAudioBackend& backend_;
  float volume_ = 1;
  bool muted_ = false;
  int loopVoice_ = -1;
  std::string current_;
  std::vector<int> shots_;
};

}  // namespace engine
