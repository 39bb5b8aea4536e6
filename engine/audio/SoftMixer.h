#pragma once
// The engine's own mix of every playing voice into one 16-bit stereo stream, so that the
// rules that keep it clean hold on every backend and can be heard in tests offline:
// - one clip sounds in at most kVoicesPerClip voices; a further start takes over the
//   oldest of them, so a coin sound repeated by ten runners does not stack up tenfold;
// - a clip started again before its latest voice has played kRestartSeconds is heard
//   once: starts in the same instant only add loudness, never anything to hear;
// - the sum passes a peak limiter below full scale.
// Voices are fixed slots (no allocation once made); the lock is held only to change a
// voice or to mix one block, never while waiting for anything.
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/PeakLimiter.h"

namespace engine {

// A clip's samples as the mixer reads them: 16-bit frames of one or two channels at the
// mixer's rate. The owner keeps them alive until StopClip.
struct PcmView {
  const int16_t* samples = nullptr;
  size_t frames = 0;
  int channels = 1;
};

class SoftMixer {
 public:
  static constexpr int kVoices = 32;
  static constexpr int kVoicesPerClip = 3;
  static constexpr float kRestartSeconds = 0.04f;
  static constexpr float kCeiling = 0.9f;  // about 1 dB of headroom
  static constexpr float kReleaseSeconds = 0.15f;
  static constexpr size_t kBlockFrames = 1024;  // mixed at a time

  explicit SoftMixer(int sampleRate);

  // A voice id, or -1 when the clip has no samples or (for a loop) no voice is free.
  int Start(const PcmView& clip, bool loop, float volume);
  void Stop(int voice);
  void SetVolume(int voice, float volume);
  bool IsPlaying(int voice) const;
  // Stops every voice reading these samples (their clip is going away).
  void StopClip(const int16_t* samples);
  int PlayingCount() const;

  // While paused the output is silence and every voice keeps its place, so the sound
  // goes on from where it stopped (the app in the background).
  void SetPaused(bool paused);
  bool IsPaused() const;

  // Fills frames of interleaved stereo output (the audio thread's call).
  void Mix(int16_t* out, size_t frames);

 private:
  struct Voice {
    PcmView clip;
    size_t position = 0;
    float volume = 0;
    bool loop = false;
    bool active = false;
    uint32_t generation = 0;
    uint64_t started = 0;  // start order, to find the oldest
  };
  int Id(int slot) const { return int(voices_[size_t(slot)].generation) * kVoices + slot; }
  Voice* Find(int voice);
  const Voice* Find(int voice) const;
  int SlotFor(const PcmView& clip, bool loop);
  void MixBlock(int16_t* out, size_t frames);

  mutable std::mutex lock_;
  std::array<Voice, kVoices> voices_{};
  uint64_t starts_ = 0;
  bool paused_ = false;
  size_t restartFrames_;
  PeakLimiter limiter_;
  std::vector<float> block_;  // kBlockFrames stereo frames, made once
};

}  // namespace engine
