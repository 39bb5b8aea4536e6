/*
 * Applies a language choice in a fixed order: the shared language is changed first, because both
 * the fallback fonts and the refilled texts are chosen by it.
 */
#include "game/localization/LanguageSwitch.h"

#include "game/localization/FontFallback.h"
#include "game/localization/LocalizationTable.h"
#include "game/localization/TextRefresh.h"
#include "game/save/SettingsSystem.h"

namespace game {

engine::Async<void> LanguageSwitch::Choose(eLanguageChoice choice) {
  SettingsSystem::SetLanguageChoice(choice);
  const eLanguage now = SettingsSystem::NowLanguage();
  if (LocalizationTable::language != now) {
    LocalizationTable::language = now;
    co_await RepointLanguageFallbacks();
  }
  // Runs even when the language stayed the same.
  TextRefresh::All();
}

}  // namespace game
