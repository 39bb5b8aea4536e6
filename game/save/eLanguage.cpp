/*
 * Converts languages and the player's language choice to and from text, and settles which language
 * applies. The two FromName functions compare against the output of their Name counterparts, so a
 * written name reads back as the same value. LanguageFromLocale yields a language from a system
 * locale, the kind of value ChosenLanguage falls back on.
 */
#include "game/save/eLanguage.h"

namespace game {

const char* LanguageName(eLanguage language) {
  switch (language) {
    case eLanguage::EN: return "EN";
    case eLanguage::ZH_TW: return "ZH_TW";
    case eLanguage::ZH_CH: return "ZH_CH";
    case eLanguage::JP: return "JP";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "EN";
}

std::optional<eLanguage> LanguageFromName(std::string_view name) {
  for (eLanguage l : {eLanguage::EN, eLanguage::ZH_TW, eLanguage::ZH_CH, eLanguage::JP})
    if (name == LanguageName(l)) return l;
  return std::nullopt;
}

eLanguage LanguageFromLocale(std::string_view locale) {
  // With no separator, find_first_of gives npos and the whole text is taken, so "ja" and
  // "ja_JP.UTF-8" both reach JP.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  if (language == "ja") return eLanguage::JP;
  if (language != "zh") return eLanguage::EN;
  // Begins at the separator: "zh_CN" leaves "_CN" and is simplified, while plain "zh" leaves
  // nothing and is traditional.
  const std::string_view rest = locale.substr(language.size());
  const bool simplified = rest.find("CN") != std::string_view::npos || rest.find("SG") != std::string_view::npos ||
                          rest.find("Hans") != std::string_view::npos;
  return simplified ? eLanguage::ZH_CH : eLanguage::ZH_TW;
}

const char* LanguageChoiceName(eLanguageChoice choice) {
  switch (choice) {
    case eLanguageChoice::Device: return "Device";
    case eLanguageChoice::EN: return "EN";
    case eLanguageChoice::ZH_TW: return "ZH_TW";
    case eLanguageChoice::ZH_CH: return "ZH_CH";
    case eLanguageChoice::JP: return "JP";
  }
  return "Device";
}

std::optional<eLanguageChoice> LanguageChoiceFromName(std::string_view name) {
  for (eLanguageChoice c : kLanguageChoices)
    if (name == LanguageChoiceName(c)) return c;
  return std::nullopt;
}

eLanguage ChosenLanguage(eLanguageChoice choice, eLanguage deviceLanguage) {
  switch (choice) {
    case eLanguageChoice::EN: return eLanguage::EN;
    case eLanguageChoice::ZH_TW: return eLanguage::ZH_TW;
    case eLanguageChoice::ZH_CH: return eLanguage::ZH_CH;
    case eLanguageChoice::JP: return eLanguage::JP;
    case eLanguageChoice::Device: break;
  }
  return deviceLanguage;
}

}  // namespace game
