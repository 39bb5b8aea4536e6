#include "game/save/SettingsSystem.h"

#include "engine/Engine.h"

namespace game {

engine::SettingsStore& SettingsSystem::Store() {
  if (override_) return *override_;
  if (auto* e = engine::Engine::Current()) return e->Settings();
  static engine::SettingsStore memory;  // no engine (tools): settings last for the run
  return memory;
}

bool SettingsSystem::Flag(const char* key) { return Store().GetInt(key, 0) != 0; }
void SettingsSystem::SetFlag(const char* key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool SettingsSystem::IsMuteBGM() { return Flag("IsMuteBGM"); }
void SettingsSystem::SetIsMuteBGM(bool v) { SetFlag("IsMuteBGM", v); }
bool SettingsSystem::IsMuteSound() { return Flag("IsMuteSound"); }
void SettingsSystem::SetIsMuteSound(bool v) { SetFlag("IsMuteSound", v); }
bool SettingsSystem::IsLoadBackupData() { return Flag("IsLoadBackupData"); }
void SettingsSystem::SetIsLoadBackupData(bool v) { SetFlag("IsLoadBackupData", v); }
bool SettingsSystem::IsRate() { return Flag("IsRate"); }
void SettingsSystem::SetIsRate(bool v) { SetFlag("IsRate", v); }

std::string SettingsSystem::StorePackage() { return Store().GetString("StorePackage", kStorePackage); }

std::string SettingsSystem::DeviceId() {
  std::string id = Store().GetString("DeviceId", "");
  if (id.empty()) {
    const auto* e = engine::Engine::Current();
    id = e ? e->NewInstallationId() : engine::DeviceInfo::NewInstallationId();
    Store().SetString("DeviceId", id);
  }
  return id;
}

eLanguage SettingsSystem::NowLanguage() {
  return LanguageFromName(Store().GetString("NowLanguage", "ZH_TW")).value_or(eLanguage::ZH_TW);
}

void SettingsSystem::SetNowLanguage(eLanguage language) { Store().SetString("NowLanguage", LanguageName(language)); }

void SettingsSystem::SwitchLanguage() {
  const auto* e = engine::Engine::Current();
  SetNowLanguage(LanguageFromLocale(e ? e->Device().systemLanguage : "en_US"));
}

}  // namespace game
