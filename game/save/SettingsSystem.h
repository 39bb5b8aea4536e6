#pragma once
// The device settings, one typed property per key of the engine's settings store, and the
// start-up flag IsLoading. No other code handles these keys.
#include <string>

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

  // The language follows the device: set from the system language at every start.
  static void SwitchLanguage();

  static inline bool IsLoading = false;

  // The store behind the settings: the engine's, unless a test gives another.
  static engine::SettingsStore& Store();
  static void UseStore(engine::SettingsStore* store) { override_ = store; }

 private:
  static bool Flag(const char* key);
  static void SetFlag(const char* key, bool value);
  static inline engine::SettingsStore* override_ = nullptr;
};

}  // namespace game
