#pragma once
// Playing sounds: clips decoded from their bytes, voices that play a clip once or in a
// loop. The SDL2_mixer backend decodes with SDL2_mixer and plays through the sound card
// (or SDL's dummy and disk drivers), mixed by the engine's SoftMixer; the null backend
// only remembers what it was asked to play.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  explicit AudioClip(std::string name) : name_(std::move(name)) {}
  virtual ~AudioClip() = default;
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  // nullptr (and error) when the bytes are not a sound.
  virtual std::shared_ptr<AudioClip> Decode(const std::string& name, const std::vector<unsigned char>& bytes,
                                            std::string& error) = 0;
  // A voice id, or -1 when nothing could play.
  virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Silence while the app is in the background; every voice goes on where it was.
  virtual void SetPaused(bool paused) = 0;
};

class NullAudioBackend final : public IAudioBackend {
 public:
  struct Played {
    std::string clip;
    bool loop;
    float volume;
  };
  std::shared_ptr<AudioClip> Decode(const std::string& name, const std::vector<unsigned char>& bytes,
                                    std::string& error) override;
  int Play(const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void SetPaused(bool paused) override { paused_ = paused; }
  bool IsPaused() const { return paused_; }
  const std::vector<Played>& History() const { return history_; }

 private:
  bool paused_ = false;
  std::vector<Played> history_;
  std::vector<int> looping_;
};

class SoftMixer;

class SdlMixerBackend final : public IAudioBackend {
 public:
  static constexpr int kRate = 44100;
  // Opens the audio device; IsOpen() is false (and an error logged) when there is none.
  SdlMixerBackend();
  ~SdlMixerBackend() override;
  bool IsOpen() const { return open_; }
  std::shared_ptr<AudioClip> Decode(const std::string& name, const std::vector<unsigned char>& bytes,
                                    std::string& error) override;
  int Play(const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void SetPaused(bool paused) override;

 private:
  bool open_ = false;
  std::shared_ptr<bool> alive_;
  std::shared_ptr<SoftMixer> mixer_;  // shared with the clips, which stop their voices
};

}  // namespace engine
