/*
 * Finds clips by name among the loaded ones and plays them on the channel that suits the request.
 * Three separate settings decide how loud a channel is: its volume holds the game's own level and
 * any ducking, its gain holds the player's slider, and its mute follows a device switch, so
 * changing one leaves the others alone. A missing clip leaves the channel as it was. NowBGM and
 * SoundLoopNow remember the last request, so that asking again for what is already playing does
 * not restart it.
 */
#include "game/audio/MusicSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/resources/ResourceStation.h"
#include "game/save/SettingsSystem.h"
#include "game/tables/BirdTable.h"

namespace game {

void MusicSystem::Awake() { EnsureChannels(); }

// Kept across scene loads; the mute switches of the device settings apply at once.
void MusicSystem::Start() {
  if (auto* e = engine::Engine::Current()) e->scenes.DontDestroyOnLoad(Object());
  EnsureChannels();
  BGM->SetVolume(DefaultBGMVolume);
  Sound->SetVolume(DefaultSoundVolume);
  SoundLoop->SetVolume(DefaultSoundVolume);
  RandomSound->SetVolume(DefaultRandomSoundVolume);
  OpenBoxSound->SetVolume(DefaultOpenBoxSoundVolume);
  BGM->SetMute(SettingsSystem::IsMuteBGM());
  const bool mute = SettingsSystem::IsMuteSound();
  // One switch covers the four effect channels; the music has its own.
  for (auto* c : {Sound.get(), SoundLoop.get(), RandomSound.get(), OpenBoxSound.get()}) c->SetMute(mute);
  ApplyVolumes();
}

// The casts matter: a slider at half of kFullVolume gives a gain of 0.5, where integer division
// would give 0.
void MusicSystem::ApplyVolumes() {
  EnsureChannels();
  BGM->SetGain(float(SettingsSystem::MusicVolume()) / float(SettingsSystem::kFullVolume));
  const float effects = float(SettingsSystem::SoundVolume()) / float(SettingsSystem::kFullVolume);
  for (auto* c : {Sound.get(), SoundLoop.get(), RandomSound.get(), OpenBoxSound.get()}) c->SetGain(effects);
}

// The percent is stored first because ApplyVolumes reads it back from the settings.
void MusicSystem::SetMusicVolume(int percent) {
  SettingsSystem::SetMusicVolume(percent);
  ApplyVolumes();
}

void MusicSystem::SetSoundVolume(int percent) {
  SettingsSystem::SetSoundVolume(percent);
  ApplyVolumes();
}

// The loop runs over the owning pointers themselves so that it can fill the empty ones. Existing
// channels are kept, which lets nearly every method call this first without cutting off a sound.
// Without an engine nothing is created.
void MusicSystem::EnsureChannels() {
  auto* e = engine::Engine::Current();
  if (!e) return;
  for (auto* c : {&BGM, &Sound, &SoundLoop, &RandomSound, &OpenBoxSound})
    if (!*c) *c = std::make_unique<engine::AudioChannel>(e->Audio());
}

// The preload has read every clip of the sound and music bundles.
std::shared_ptr<engine::AudioClip> MusicSystem::Clip(eBundle bundle, const std::string& name) {
  // A coin's sound is looked up at every lap: its key (as ResourceStation::Key writes it)
  // is written into memory kept from call to call.
  static std::string key;
  // The text is shared by all calls, so lookups must come from one thread at a time.
  key.assign(BundleName(bundle)).append("_").append(name);
  if (auto clip = ResourceStation::Instance().Cached<engine::AudioClip>(key, false)) return clip;
  // Only the name is remembered, not the bundle, so a name missing from both bundles is logged
  // once.
  if (std::find(missing_.begin(), missing_.end(), name) == missing_.end()) {
    missing_.push_back(name);
    engine::Log::Error("missing sound '" + name + "'");
  }
  return nullptr;
}

void MusicSystem::PlayBGM(BGMName bgm, bool loop) {
  EnsureChannels();
  const std::string name = BGMFileName(bgm);
  // A repeated request starts the track only when the channel holds no clip, for instance because
  // the clip was not found the first time. Otherwise the music plays on and the new loop value is
  // not applied.
  if (bgm == NowBGM) {
    if (BGM->CurrentClip().empty())
      if (auto clip = Clip(eBundle::BGM, name)) BGM->Play(clip, loop);
    return;
  }
  // Recorded before the lookup, so NowBGM names the wanted track even when its clip is missing and
  // the old music plays on.
  NowBGM = bgm;
  auto clip = Clip(eBundle::BGM, name);
  if (clip && BGM->CurrentClip() != clip->Name()) BGM->Play(clip, loop);
}

void MusicSystem::PlaySound(SoundName sound) {
  EnsureChannels();
  PlaySound(sound, *Sound);
}

void MusicSystem::PlaySound(const std::string& name) {
  EnsureChannels();
  PlayRandomSound(name, *Sound);
}

void MusicSystem::PlaySound(SoundName sound, engine::AudioChannel& channel) {
  // None has the file name "None"; returning here avoids a pointless lookup and its error line.
  if (sound == SoundName::None) return;
  PlayRandomSound(SoundFileName(sound), channel);
}

void MusicSystem::PlayRandomSound(const std::string& name, engine::AudioChannel& channel) {
  if (auto clip = Clip(eBundle::Sound, name)) channel.PlayOneShot(clip);
}

void MusicSystem::PlayRandomSound(const std::string& birdId) {
  EnsureChannels();
  const BirdTable* birds = ResourceStation::Instance().LoadedTable<BirdTable>();
  if (!birds) return;
  const auto kind = eBirdSound(birds->Sound(birdId));
  engine::Random& random = engine::Engine::Current()->random;
  // Both numbers are drawn whatever the kind, so each call takes two draws from the engine's
  // shared generator. Variants count from 1: a draw of 0 for a small bird gives
  // "BirdDrag_Small_1".
  const int a = random.Range(0, 3), b = random.Range(0, 2);
  const std::string prefix = std::string("BirdDrag_") + BirdSoundName(kind) + "_";
  switch (kind) {
    case eBirdSound::Small: PlayRandomSound(prefix + std::to_string(a + 1), *RandomSound); break;
    case eBirdSound::Chicken:
    case eBirdSound::Duck:
    case eBirdSound::Parrot:
    case eBirdSound::Middle:
    case eBirdSound::Owl: PlayRandomSound(prefix + std::to_string(b + 1), *RandomSound); break;
    default: PlayRandomSound(prefix + "1", *Sound); break;
  }
  // The bird-call channel stays at 0.4 of its default level until SetRandomVolumeDown(false) or
  // SetVolumeZero sets it again.
  SetRandomVolumeDown(true);
}

// There are no variants here: a duck gives "BirdTap_Duck", played on the effects channel. Nothing
// sounds while the bird table is not loaded.
void MusicSystem::PlayTapSound(const std::string& birdId) {
  const BirdTable* birds = ResourceStation::Instance().LoadedTable<BirdTable>();
  if (birds) PlaySound(std::string("BirdTap_") + BirdSoundName(eBirdSound(birds->Sound(birdId))));
}

void MusicSystem::PlaySoundLoop(SoundName sound) {
  EnsureChannels();
  if (sound == SoundLoopNow) return;
  if (auto clip = Clip(eBundle::Sound, SoundFileName(sound))) {
    SoundLoop->Play(clip, true);
    // Set only once the clip is found, unlike NowBGM, so a loop that was missing is looked up
    // again at the next request.
    SoundLoopNow = sound;
  }
}

void MusicSystem::StopSoundLoop() {
  if (SoundLoop) SoundLoop->Stop();
  // Without this reset PlaySoundLoop would take the stopped sound for one still playing and return
  // early.
  SoundLoopNow = SoundName::None;
}

void MusicSystem::SetBGMMute(bool mute) {
  EnsureChannels();
  BGM->SetMute(mute);
  SettingsSystem::SetIsMuteBGM(mute);
  if (!mute && BGM->CurrentClip().empty() && NowBGM != BGMName::None) {
    const BGMName now = NowBGM;
    // Cleared so that PlayBGM treats the track as a new one; it sets NowBGM again itself.
    NowBGM = BGMName::None;
    PlayBGM(now, true);
  }
}

void MusicSystem::SetSoundMute(bool mute) {
  EnsureChannels();
  for (auto* c : {Sound.get(), SoundLoop.get(), RandomSound.get(), OpenBoxSound.get()}) c->SetMute(mute);
  SettingsSystem::SetIsMuteSound(mute);
  // Listeners run after the switch is stored, so one that reads the setting sees the new value. A
  // listener must not add to or remove from MuteEvent during this loop.
  for (const auto& listener : MuteEvent) listener(mute);
}

void MusicSystem::SetVolumeDown(bool isDown) {
  EnsureChannels();
  // Computed from the default, not from the current volume, so ducking twice still gives 0.5 and
  // not 0.25.
  const float v = DefaultSoundVolume * (isDown ? 0.5f : 1.0f);
  Sound->SetVolume(v);
  SoundLoop->SetVolume(v);
}

void MusicSystem::SetBGMVolumeDown(bool isDown) {
  EnsureChannels();
  BGM->SetVolume(DefaultBGMVolume * (isDown ? 0.5f : 1.0f));
}

void MusicSystem::SetRandomVolumeDown(bool isDown) {
  EnsureChannels();
  RandomSound->SetVolume(DefaultRandomSoundVolume * (isDown ? 0.4f : 1.0f));
}

void MusicSystem::SetSoundLoopVolumeZero(bool isZero) {
  EnsureChannels();
  SoundLoop->SetVolume(isZero ? 0 : DefaultSoundVolume);
}

// Passing false restores the default levels, not the earlier ones: music ducked to 0.4 comes back
// at 0.8.
void MusicSystem::SetVolumeZero(bool isZero) {
  EnsureChannels();
  BGM->SetVolume(isZero ? 0 : DefaultBGMVolume);
  Sound->SetVolume(isZero ? 0 : DefaultSoundVolume);
  SoundLoop->SetVolume(isZero ? 0 : DefaultSoundVolume);
  RandomSound->SetVolume(isZero ? 0 : DefaultRandomSoundVolume);
  OpenBoxSound->SetVolume(isZero ? 0 : DefaultOpenBoxSoundVolume);
}

}  // namespace game
