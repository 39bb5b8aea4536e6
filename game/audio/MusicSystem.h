#pragma once
// The game's music and sound effects on five channels: music, effects, a looping effect,
// bird calls and the box opening. Clips are found by name among those the preload read.
// The two mute switches are device settings; popups duck the effects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "game/audio/SoundNames.h"
#include "game/core/SingletonMono.h"
#include "game/resources/eBundle.h"

namespace game {

class MusicSystem : public SingletonMono<MusicSystem> {
 public:
  std::unique_ptr<engine::AudioChannel> BGM, Sound, SoundLoop, RandomSound, OpenBoxSound;
  float DefaultBGMVolume = 0.8f;
  float DefaultSoundVolume = 1.0f;
  float DefaultRandomSoundVolume = 1.0f;
  float DefaultOpenBoxSoundVolume = 1.0f;
  BGMName NowBGM = BGMName::None;
  SoundName SoundLoopNow = SoundName::None;
  std::vector<std::function<void(bool)>> MuteEvent;

  void PlayBGM(BGMName bgm, bool loop);
  void PlaySound(SoundName sound);
  void PlaySound(const std::string& name);
  void PlaySound(SoundName sound, engine::AudioChannel& channel);
  void PlayRandomSound(const std::string& name, engine::AudioChannel& channel);
  void PlayOpenBoxSound() { PlaySound(SoundName::OpenBox, *OpenBoxSound); }
  // The call of a bird kind: a random variant on the bird-call channel (the eagle's one
  // call on the effects channel).
  void PlayRandomSound(const std::string& birdId);
  void PlayTapSound(const std::string& birdId);
  void PlaySoundLoop(SoundName sound);
  void StopSoundLoop();

  void SetBGMMute(bool mute);
  void SetSoundMute(bool mute);
  // The players' volume sliders (percent), stored and applied over the game's own levels.
  void SetMusicVolume(int percent);
  void SetSoundVolume(int percent);
  void ApplyVolumes();
  void SetVolumeDown(bool isDown);
  void SetBGMVolumeDown(bool isDown);
  void SetRandomVolumeDown(bool isDown);
  void SetSoundLoopVolumeZero(bool isZero);
  void SetVolumeZero(bool isZero);

  // The clip named so, as the preload read it (nullptr when it is missing, logged once).
  std::shared_ptr<engine::AudioClip> Clip(eBundle bundle, const std::string& name);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void EnsureChannels();
  std::vector<std::string> missing_;
};

}  // namespace game
