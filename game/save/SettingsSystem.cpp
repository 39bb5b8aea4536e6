/*
 * Turns typed settings into numbers and texts under string keys, with a default where nothing is
 * stored. Getters and setters all reach the store through Store(), so an override redirects them
 * together. Nothing is cached here: a getter reads the store on each call. Some setters also pass
 * the change on: SetLanguageChoice derives NowLanguage again, and the notation, motion and text
 * size setters run ApplyDisplayOptions. A value given straight to SetNowLanguage lasts until the
 * next SwitchLanguage, which replaces it.
 */
#include "game/save/SettingsSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"

namespace game {

engine::SettingsStore& SettingsSystem::Store() {
  // The override comes first, so it wins even while an engine runs. It is a borrowed pointer: its
  // store must live until UseStore is given another or null.
  if (override_) return *override_;
  if (auto* e = engine::Engine::Current()) return e->Settings();
  static engine::SettingsStore memory;  // no engine (tools): settings last for the run
  return memory;
}

// A missing key reads as 0, so a flag is off until it is set; any nonzero number counts as on.
bool SettingsSystem::Flag(const char* key) { return Store().GetInt(key, 0) != 0; }
void SettingsSystem::SetFlag(const char* key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool SettingsSystem::IsMuteBGM() { return Flag("IsMuteBGM"); }
void SettingsSystem::SetIsMuteBGM(bool v) { SetFlag("IsMuteBGM", v); }
bool SettingsSystem::IsMuteSound() { return Flag("IsMuteSound"); }
void SettingsSystem::SetIsMuteSound(bool v) { SetFlag("IsMuteSound", v); }
bool SettingsSystem::IsLoadBackupData() { return Flag(kIsLoadBackupDataKey); }
void SettingsSystem::SetIsLoadBackupData(bool v) { SetFlag(kIsLoadBackupDataKey, v); }
bool SettingsSystem::IsRate() { return Flag("IsRate"); }
void SettingsSystem::SetIsRate(bool v) { SetFlag("IsRate", v); }

std::string SettingsSystem::StorePackage() { return Store().GetString("StorePackage", kStorePackage); }

std::string SettingsSystem::DeviceId() {
  std::string id = Store().GetString("DeviceId", "");
  if (id.empty()) {
    const auto* e = engine::Engine::Current();
    id = e ? e->NewInstallationId() : engine::DeviceInfo::NewInstallationId();
    // Stored at once, so later calls return this same identifier; an empty stored text counts as
    // none and is replaced.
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
  const eLanguage device = LanguageFromLocale(e ? e->Device().systemLanguage : "en_US");
  SetNowLanguage(ChosenLanguage(LanguageChoice(), device));
}

namespace {
constexpr const char* kLanguageChoiceKey = "LanguageChoice";
constexpr const char* kNotationKey = "NumberNotation";
constexpr const char* kShort = "Short";
constexpr const char* kScientific = "Scientific";

// The text under key, or fallback when there is none; a number there is no text the game
// wrote, and reads as "" (which names nothing).
std::string StoredText(const char* key, const char* fallback) {
  engine::SettingsStore& store = SettingsSystem::Store();
  if (auto text = store.FindString(key)) return *text;
  // A number comes back as its digits, 7 as "7", so the caller's message can show what was stored.
  if (auto number = store.FindInt(key)) return std::to_string(*number);
  return fallback;
}

}  // namespace

// A stored text that names no choice is no value the game wrote: it reads as the default
// with one message, and the store keeps it until the player picks again.
eLanguageChoice SettingsSystem::LanguageChoice() {
  // The fallback is itself a choice's name, so a missing key takes the same path as a stored one.
  const std::string name = StoredText(kLanguageChoiceKey, LanguageChoiceName(eLanguageChoice::Device));
  if (auto choice = LanguageChoiceFromName(name)) return *choice;
  engine::Log::Error(std::string("settings: ") + kLanguageChoiceKey + " '" + name +
                     "' names no language; as the device");
  return eLanguageChoice::Device;
}

void SettingsSystem::SetLanguageChoice(eLanguageChoice choice) {
  // Stored before the switch, because SwitchLanguage reads the choice back from the store.
  Store().SetString(kLanguageChoiceKey, LanguageChoiceName(choice));
  SwitchLanguage();
}

int SettingsSystem::Percent(const char* key) {
  const auto stored = Store().FindInt(key);
  if (!stored) {
    if (Store().FindString(key)) engine::Log::Error(std::string("settings: ") + key + " is no number; at full volume");
    return kFullVolume;
  }
  // A value out of range is not moved to the nearer end: a stored -5 reads as 100, while
  // SetMusicVolume(-5) stores 0. Checking before the cast keeps the result within an int.
  if (*stored < 0 || *stored > kFullVolume) {
    engine::Log::Error(std::string("settings: ") + key + " " + std::to_string(*stored) +
                       " is outside 0 to 100; at full volume");
    return kFullVolume;
  }
  return static_cast<int>(*stored);
}

int SettingsSystem::MusicVolume() { return Percent("MusicVolume"); }
void SettingsSystem::SetMusicVolume(int percent) { Store().SetInt("MusicVolume", std::clamp(percent, 0, kFullVolume)); }
int SettingsSystem::SoundVolume() { return Percent("SoundVolume"); }
void SettingsSystem::SetSoundVolume(int percent) { Store().SetInt("SoundVolume", std::clamp(percent, 0, kFullVolume)); }

eNotation SettingsSystem::Notation() {
  // Names must match exactly, case included; "short" would be logged and read as the short form.
  const std::string name = StoredText(kNotationKey, kShort);
  if (name == kShort) return eNotation::Short;
  if (name == kScientific) return eNotation::Scientific;
  engine::Log::Error(std::string("settings: ") + kNotationKey + " '" + name + "' names no notation; the short form");
  return eNotation::Short;
}

void SettingsSystem::SetNotation(eNotation notation) {
  Store().SetString(kNotationKey, notation == eNotation::Scientific ? kScientific : kShort);
  ApplyDisplayOptions();
}

bool SettingsSystem::IsReducedMotion() { return Flag("ReducedMotion"); }
void SettingsSystem::SetIsReducedMotion(bool v) {
  SetFlag("ReducedMotion", v);
  ApplyDisplayOptions();
}
bool SettingsSystem::IsLargerText() { return Flag("LargerText"); }
void SettingsSystem::SetIsLargerText(bool v) {
  SetFlag("LargerText", v);
  ApplyDisplayOptions();
}

// Takes no values but reads all three options back from the store, so a setter must write before
// calling it. An option that is off sends 1.0, which undoes an earlier change.
void SettingsSystem::ApplyDisplayOptions() {
  NumberNotation::Set(Notation());
  engine::ParticleEmitter::SetDensity(IsReducedMotion() ? kReducedParticles : 1.0f);
  engine::Label::SetTextScale(IsLargerText() ? kLargerTextScale : 1.0f);
}

}  // namespace game
