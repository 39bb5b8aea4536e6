/*
 * Keeps one main voice and a list of one-shots on a backend, and passes each change of volume,
 * gain or mute to all that still sound.
 */
#include "engine/audio/AudioChannel.h"

namespace engine {

void AudioChannel::Play(const std::shared_ptr<AudioClip>& clip, bool loop) {
  if (loopVoice_ >= 0) backend_.Stop(loopVoice_);
  loopVoice_ = -1;
  current_.clear();
  // A null clip just stops the current one; one-shots go on.
  if (!clip) return;
  loopVoice_ = backend_.Play(*clip, loop, Effective());
  current_ = clip->Name();
}

void AudioChannel::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
  // Muted one-shots are skipped, while Play starts its clip at volume 0 so that unmuting can bring
  // it in.
  if (!clip || muted_) return;
  Prune();
  const int voice = backend_.Play(*clip, false, Effective());
  if (voice >= 0) shots_.push_back(voice);
}

void AudioChannel::Stop() {
  if (loopVoice_ >= 0) backend_.Stop(loopVoice_);
  for (int v : shots_) backend_.Stop(v);
  shots_.clear();
  loopVoice_ = -1;
  current_.clear();
}

void AudioChannel::Prune() {
  std::erase_if(shots_, [this](int v) { return !backend_.IsPlaying(v); });
}

void AudioChannel::SetVolume(float volume) {
  volume_ = volume < 0 ? 0 : volume > 1 ? 1 : volume;
  if (loopVoice_ >= 0) backend_.SetVolume(loopVoice_, Effective());
  Prune();
  for (int v : shots_) backend_.SetVolume(v, Effective());
}

void AudioChannel::SetGain(float gain) {
  gain_ = gain < 0 ? 0 : gain > 1 ? 1 : gain;
  // Goes through SetVolume to send the new product to the voices: volume 0.5 with gain 0.5 plays
  // at 0.25.
  SetVolume(volume_);
}

void AudioChannel::SetMute(bool mute) {
  muted_ = mute;
  SetVolume(volume_);
}

}  // namespace engine
