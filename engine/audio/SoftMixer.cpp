/*
 * Mixes a fixed set of voice slots into 16-bit stereo. Start picks a slot and returns an id, by
 * which the other calls find the voice; Mix advances the active voices, adds them up as floats and
 * runs the sum through the limiter. Control calls and the audio callback come from different
 * threads, so the public methods take lock_, and the private helpers expect it to be held.
 */
#include "engine/audio/SoftMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoftMixer::SoftMixer(int sampleRate)
    : restartFrames_(size_t(std::lround(kRestartSeconds * float(sampleRate)))),
      limiter_(sampleRate, kCeiling, kReleaseSeconds),
      block_(kBlockFrames * 2) {}

// An id is generation * kVoices + slot. With 32 slots, 70 would mean slot 6, generation 2. Once
// the slot is reused its generation is 3, so the old id finds nothing and cannot stop the new
// sound.
SoftMixer::Voice* SoftMixer::Find(int voice) {
  if (voice < 0) return nullptr;
  Voice& v = voices_[size_t(voice % kVoices)];
  return v.active && int(v.generation) == voice / kVoices ? &v : nullptr;
}

const SoftMixer::Voice* SoftMixer::Find(int voice) const { return const_cast<SoftMixer*>(this)->Find(voice); }

// The slot a new voice of clip goes to. A one-shot: a free one unless the clip already
// sounds in its share of one-shots, then the oldest of those; with none free, the oldest
// one-shot. A loop (the music): a free one only, and loops are never taken over.
int SoftMixer::SlotFor(const PcmView& clip, bool loop) {
  int free = -1, oldestOfClip = -1, oldestShot = -1, ofClip = 0;
  for (int i = 0; i < kVoices; ++i) {
    const Voice& v = voices_[size_t(i)];
    if (!v.active) {
      if (free < 0) free = i;
      continue;
    }
    if (v.loop) continue;
    if (oldestShot < 0 || v.started < voices_[size_t(oldestShot)].started) oldestShot = i;
    if (v.clip.samples != clip.samples) continue;
    ++ofClip;
    if (oldestOfClip < 0 || v.started < voices_[size_t(oldestOfClip)].started) oldestOfClip = i;
  }
  if (loop) return free;
  // Checked before the free slot, so one clip repeated quickly cannot fill the mixer.
  if (ofClip >= kVoicesPerClip) return oldestOfClip;
  // Is -1 when loops hold every slot, and Start then plays nothing.
  return free >= 0 ? free : oldestShot;
}

int SoftMixer::Start(const PcmView& clip, bool loop, float volume) {
  if (!clip.samples || clip.frames == 0 || (clip.channels != 1 && clip.channels != 2)) return -1;
  std::lock_guard guard(lock_);
  if (!loop) {
    for (int i = 0; i < kVoices; ++i) {
      Voice& v = voices_[size_t(i)];
      // Started again at once: the voice already sounding is the one heard.
      if (v.active && !v.loop && v.clip.samples == clip.samples && v.position < restartFrames_) {
        // No second copy is added; the voice keeps the louder of the two volumes and its id is
        // returned again.
        v.volume = std::max(v.volume, volume);
        return Id(i);
      }
    }
  }
  const int slot = SlotFor(clip, loop);
  if (slot < 0) return -1;
  Voice& v = voices_[size_t(slot)];
  // Read before the slot is overwritten, as the new voice must carry the next number to make
  // earlier ids stale.
  const uint32_t generation = v.generation + 1;
  v = Voice{clip, 0, std::clamp(volume, 0.0f, 1.0f), loop, true, generation, ++starts_};
  return Id(slot);
}

void SoftMixer::Stop(int voice) {
  std::lock_guard guard(lock_);
  if (Voice* v = Find(voice)) v->active = false;
}

void SoftMixer::SetVolume(int voice, float volume) {
  std::lock_guard guard(lock_);
  if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool SoftMixer::IsPlaying(int voice) const {
  std::lock_guard guard(lock_);
  return Find(voice) != nullptr;
}

// When this returns no voice reads the samples any more, so the caller may free them.
void SoftMixer::StopClip(const int16_t* samples) {
  std::lock_guard guard(lock_);
  for (Voice& v : voices_)
    if (v.clip.samples == samples) v.active = false;
}

int SoftMixer::PlayingCount() const {
  std::lock_guard guard(lock_);
  return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void SoftMixer::SetPaused(bool paused) {
  std::lock_guard guard(lock_);
  paused_ = paused;
}

bool SoftMixer::IsPaused() const {
  std::lock_guard guard(lock_);
  return paused_;
}

void SoftMixer::Mix(int16_t* out, size_t frames) {
  std::lock_guard guard(lock_);
  // Voices are not advanced, so they resume at the same position.
  if (paused_) {
    std::fill_n(out, frames * 2, int16_t(0));
    return;
  }
  // block_ holds only kBlockFrames frames, so a longer request is mixed in pieces.
  for (size_t done = 0; done < frames; done += kBlockFrames)
    MixBlock(out + 2 * done, std::min(kBlockFrames, frames - done));
}

void SoftMixer::MixBlock(int16_t* out, size_t frames) {
  std::fill_n(block_.begin(), frames * 2, 0.0f);
  constexpr float kScale = 1.0f / 32768.0f;
  for (Voice& v : voices_) {
    if (!v.active) continue;
    const int channels = v.clip.channels;
    const float gain = v.volume * kScale;
    for (size_t i = 0; i < frames && v.active; ++i) {
      const int16_t* frame = v.clip.samples + v.position * size_t(channels);
      block_[2 * i] += float(frame[0]) * gain;
      // For a mono clip channels - 1 is 0, so both sides get the same sample.
      block_[2 * i + 1] += float(frame[channels - 1]) * gain;
      // Tested after every frame, so a loop shorter than the block wraps several times within it.
      if (++v.position < v.clip.frames) continue;
      v.position = 0;  // a loop wraps round; a one-shot ends
      v.active = v.loop;
    }
  }
  limiter_.Process(block_.data(), frames);
  // Scaled by 32767 because 1.0 times 32768 would not fit in an int16_t.
  for (size_t i = 0; i < frames * 2; ++i) out[i] = int16_t(std::lround(std::clamp(block_[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace engine
