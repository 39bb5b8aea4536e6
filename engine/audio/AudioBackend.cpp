#include "engine/audio/AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// --- Null --------------------------------------------------------------------------------

std::shared_ptr<AudioClip> NullAudioBackend::Decode(const std::string& name, const std::vector<unsigned char>& bytes,
                                                    std::string& error) {
  // Accept what the mixer would: RIFF/WAVE, Ogg and MP3 headers.
  const auto starts = [&](const char* magic, size_t n) {
    return bytes.size() >= n && std::equal(magic, magic + n, bytes.begin());
  };
  if (!(starts("RIFF", 4) || starts("OggS", 4) || starts("ID3", 3) || (bytes.size() > 1 && bytes[0] == 0xFF))) {
    error = "'" + name + "' is not a sound file";
    return nullptr;
  }
  return std::make_shared<AudioClip>(name);
}

int NullAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
  history_.push_back({clip.Name(), loop, volume});
  const int voice = static_cast<int>(history_.size());
  if (loop) looping_.push_back(voice);
  return voice;
}
void NullAudioBackend::Stop(int voice) { std::erase(looping_, voice); }
void NullAudioBackend::SetVolume(int voice, float volume) {
  if (voice >= 1 && voice <= static_cast<int>(history_.size())) history_[size_t(voice - 1)].volume = volume;
}
bool NullAudioBackend::IsPlaying(int voice) const {
  return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

// --- SDL2_mixer --------------------------------------------------------------------------

namespace {
class MixerClip final : public AudioClip {
 public:
  MixerClip(std::string name, Mix_Chunk* c, std::shared_ptr<bool> alive)
      : AudioClip(std::move(name)), chunk(c), alive_(std::move(alive)) {}
  ~MixerClip() override {
    if (*alive_) Mix_FreeChunk(chunk);
  }
  Mix_Chunk* chunk;

 private:
  std::shared_ptr<bool> alive_;
};
int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlMixerBackend::SdlMixerBackend() : alive_(std::make_shared<bool>(true)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Error(std::string("no audio device: ") + Mix_GetError());
    return;
  }
  Mix_AllocateChannels(32);
  open_ = true;
}

SdlMixerBackend::~SdlMixerBackend() {
  *alive_ = false;
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlMixerBackend::Decode(const std::string& name, const std::vector<unsigned char>& bytes,
                                                   std::string& error) {
  if (!open_) {
    error = "no audio device";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    error = "'" + name + "': " + Mix_GetError();
    return nullptr;
  }
  return std::make_shared<MixerClip>(name, chunk, alive_);
}

int SdlMixerBackend::Play(const AudioClip& clip, bool loop, float volume) {
  const auto* c = dynamic_cast<const MixerClip*>(&clip);
  if (!open_ || !c) return -1;
  const int channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
  return channel;
}
void SdlMixerBackend::Stop(int voice) {
  if (open_ && voice >= 0) Mix_HaltChannel(voice);
}
void SdlMixerBackend::SetVolume(int voice, float volume) {
  if (open_ && voice >= 0) Mix_Volume(voice, ToMixVolume(volume));
}
bool SdlMixerBackend::IsPlaying(int voice) const { return open_ && voice >= 0 && Mix_Playing(voice) != 0; }

}  // namespace engine
