#pragma once
// The device settings, one typed property per key of the engine's settings store, and the
// start-up flag IsLoading. No other code handles these keys.
#include <string>

#include "game/core/NumberNotation.h"
#include "game/save/eLanguage.h"

namespace engine {
class SettingsStore;
}

namespace game {

class SettingsSystem {
 public:
  static bool IsMuteBGM();
  static void SetIsMuteBGM(bool value);
  static bool IsMuteSound();
  static void SetIsMuteSound(bool value);
  // The key of the slot flag, written with the slots in one transaction by the save.
  static constexpr const char* kIsLoadBackupDataKey = "IsLoadBackupData";
  static bool IsLoadBackupData();
  static void SetIsLoadBackupData(bool value);
  static bool IsRate();
  static void SetIsRate(bool value);
  // The identifier analytics know this installation by: a random one, made on the first
  // read and kept under "DeviceId", so it never reveals the machine and lasts across runs.
  static std::string DeviceId();
  // ZH_TW when nothing (or no language name) is stored.
  static eLanguage NowLanguage();
  static void SetNowLanguage(eLanguage language);

  // The game's package identifier, which names its page in the app store; a stored
  // "StorePackage" overrides the game's own.
  static constexpr const char* kStorePackage = "com.featherloop.game";
  static std::string StorePackage();

  // The language follows the player's choice, or the device when the choice is "as the
  // device" (the default): NowLanguage is set from it at every start and on every change.
  static void SwitchLanguage();
  static eLanguageChoice LanguageChoice();
  static void SetLanguageChoice(eLanguageChoice choice);

  // The volumes of the music and of the effects in percent, 0 to 100 (100 until the
  // player moves a slider). The mute switches keep their own keys and meaning.
  static constexpr int kFullVolume = 100;
  static int MusicVolume();
  static void SetMusicVolume(int percent);
  static int SoundVolume();
  static void SetSoundVolume(int percent);

  // How money texts write big amounts (the short form until the player picks another).
  static eNotation Notation();
  static void SetNotation(eNotation notation);
  // Calmer effects: no shaking, fewer particles, popups that fade in, no runners' trails.
  static bool IsReducedMotion();
  static void SetIsReducedMotion(bool value);
  // Labels and popup texts drawn a quarter larger.
  static constexpr float kLargerTextScale = 1.25f;
  static bool IsLargerText();
  static void SetIsLargerText(bool value);
  // Hands the stored display options to what draws with them: the money texts' notation,
  // the particles' density and the labels' text size. At start and after each change.
  static void ApplyDisplayOptions();
  // How many of an effect's particles are born under reduced motion.
  static constexpr float kReducedParticles = 0.35f;

  static inline bool IsLoading = false;

  // The store behind the settings: the engine's, unless a test gives another.
  static engine::SettingsStore& Store();
  static void UseStore(engine::SettingsStore* store) { override_ = store; }

 private:
  static bool Flag(const char* key);
  static int Percent(const char* key);
  static void SetFlag(const char* key, bool value);
  static inline engine::SettingsStore* override_ = nullptr;
};

}  // namespace game
