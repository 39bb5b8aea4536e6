/*
 * Implements two backends: one checks headers and records plays, the other decodes with SDL2_mixer
 * and sounds voices through a SoftMixer. In the second, Decode wraps a chunk in a MixerClip, Play
 * hands its samples to the mixer, and SDL's audio callback pulls the mix. The clips share the
 * mixer and an alive flag with their backend, so either may be destroyed first.
 */
#include "engine/audio/AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoftMixer.h"
#include "engine/core/Log.h"

namespace engine {

// --- Null --------------------------------------------------------------------------------

std::shared_ptr<AudioClip> NullAudioBackend::Decode(const std::string& name, const std::vector<unsigned char>& bytes,
                                                    std::string& error) {
  // Accept what the mixer would: RIFF/WAVE, Ogg and MP3 headers.
  const auto starts = [&](const char* magic, size_t n) {
    return bytes.size() >= n && std::equal(magic, magic + n, bytes.begin());
  };
  // The last case is the first byte of an MP3 frame without a tag.
  if (!(starts("RIFF", 4) || starts("OggS", 4) || starts("ID3", 3) || (bytes.size() > 1 && bytes[0] == 0xFF))) {
    error = "'" + name + "' is not a sound file";
    return nullptr;
  }
  return std::make_shared<AudioClip>(name);
}

// The voice id is the entry's place in history_ counted from 1, so voice 3 is history_[2]. Only
// loops enter looping_: a one-shot is never reported as playing.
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
// A decoded clip: SDL2_mixer converts it to the device's format (16-bit stereo), which is
// what the mixer reads.
class MixerClip final : public AudioClip {
 public:
  MixerClip(std::string name, Mix_Chunk* c, std::shared_ptr<bool> alive, std::shared_ptr<SoftMixer> mixer)
      : AudioClip(std::move(name)), chunk(c), alive_(std::move(alive)), mixer_(std::move(mixer)) {}
  ~MixerClip() override {
    // Must come before the free: the audio thread may be reading these samples, and StopClip takes
    // the mixer's lock.
    mixer_->StopClip(Samples().samples);
    // The backend's destructor clears the flag, so a clip that outlives it does not call into the
    // closed SDL2_mixer.
    if (*alive_) Mix_FreeChunk(chunk);
  }
  // A frame is two 16-bit samples, 4 bytes: a chunk of 4096 bytes holds 1024 frames.
  PcmView Samples() const { return {reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / 4u, 2}; }
  Mix_Chunk* chunk;

 private:
  std::shared_ptr<bool> alive_;
  std::shared_ptr<SoftMixer> mixer_;
};

// SDL2_mixer plays nothing itself: its stream is silence when this runs last, and the
// engine's mix replaces it.
void SDLCALL MixInto(void* mixer, Uint8* stream, int bytes) {
  static_cast<SoftMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream), size_t(bytes) / 4);
}
}  // namespace

SdlMixerBackend::SdlMixerBackend() : alive_(std::make_shared<bool>(true)), mixer_(std::make_shared<SoftMixer>(kRate)) {
  // Exactly 16-bit stereo at kRate: SDL converts for the sound card if it wants another.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    Log::Error(std::string("no audio device: ") + Mix_GetError());
    return;
  }
  Mix_SetPostMix(MixInto, mixer_.get());
  open_ = true;
}

void SdlMixerBackend::SetPaused(bool paused) { mixer_->SetPaused(paused); }

SdlMixerBackend::~SdlMixerBackend() {
  *alive_ = false;
  if (open_) {
    // The callback holds a raw pointer to the mixer, so it is removed before the device closes and
    // mixer_ is released.
    Mix_SetPostMix(nullptr, nullptr);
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
  // Reads the caller's bytes in place; the 1 below makes SDL2_mixer close the stream, also on
  // failure. The chunk has its own buffer, so the bytes may go after this call.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    error = "'" + name + "': " + Mix_GetError();
    return nullptr;
  }
  return std::make_shared<MixerClip>(name, chunk, alive_, mixer_);
}

int SdlMixerBackend::Play(const AudioClip& clip, bool loop, float volume) {
  // A clip made by another backend has no samples to mix and is refused with -1.
  const auto* c = dynamic_cast<const MixerClip*>(&clip);
  if (!open_ || !c) return -1;
  return mixer_->Start(c->Samples(), loop, volume);
}
void SdlMixerBackend::Stop(int voice) { mixer_->Stop(voice); }
void SdlMixerBackend::SetVolume(int voice, float volume) { mixer_->SetVolume(voice, volume); }
bool SdlMixerBackend::IsPlaying(int voice) const { return mixer_->IsPlaying(voice); }

}  // namespace engine
