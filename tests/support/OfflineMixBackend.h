#pragma once
// An audio backend that mixes with the engine's SoftMixer into memory instead of a sound
// card: the game's clips, channels and mixing rules, heard offline. Reads 16-bit PCM WAV
// (the generated clips); the mixer runs at the clips' own rate.
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoftMixer.h"

namespace testing_support {

class OfflineMixBackend final : public engine::IAudioBackend {
 public:
  static constexpr int kRate = 22050;

  std::shared_ptr<engine::AudioClip> Decode(const std::string& name, const std::vector<unsigned char>& bytes,
                                            std::string& error) override {
    auto clip = std::make_shared<Clip>(name);
    if (!ReadWav(bytes, *clip)) {
      error = "'" + name + "' is no 16-bit PCM WAV at 22050 Hz";
      return nullptr;
    }
    return clip;
  }
  int Play(const engine::AudioClip& clip, bool loop, float volume) override {
    const auto* c = dynamic_cast<const Clip*>(&clip);
    return c ? mixer.Start({c->samples.data(), c->samples.size() / size_t(c->channels), c->channels}, loop, volume)
             : -1;
  }
  void Stop(int voice) override { mixer.Stop(voice); }
  void SetVolume(int voice, float volume) override { mixer.SetVolume(voice, volume); }
  bool IsPlaying(int voice) const override { return mixer.IsPlaying(voice); }
  void SetPaused(bool paused) override { mixer.SetPaused(paused); }

  // Mixes the next frames onto the end of the recording.
  void Render(size_t frames) {
    const size_t at = recorded.size();
    recorded.resize(at + frames * 2);
    mixer.Mix(recorded.data() + at, frames);
  }

  engine::SoftMixer mixer{kRate};
  std::vector<int16_t> recorded;  // interleaved stereo

 private:
  struct Clip final : engine::AudioClip {
    using AudioClip::AudioClip;
    std::vector<int16_t> samples;
    int channels = 1;
  };
  static uint32_t Le(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
  }
  static bool ReadWav(const std::vector<unsigned char>& b, Clip& clip) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
      return false;
    bool format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
      const size_t size = Le(&b[at + 4], 4);
      if (at + 8 + size > b.size()) return false;
      const unsigned char* body = &b[at + 8];
      if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
        clip.channels = int(Le(body + 2, 2));
        format = Le(body, 2) == 1 && Le(body + 4, 4) == kRate && Le(body + 14, 2) == 16 &&
                 (clip.channels == 1 || clip.channels == 2);
      } else if (std::memcmp(&b[at], "data", 4) == 0 && format) {
        clip.samples.resize(size / 2);
        std::memcpy(clip.samples.data(), body, clip.samples.size() * 2);
        return !clip.samples.empty();
      }
      at += 8 + size + (size & 1);
    }
    return false;
  }
};

}  // namespace testing_support
