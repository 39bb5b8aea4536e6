#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class eLanguage { EN = 0, ZH_TW = 1, ZH_CH = 2, JP = 3 };

const char* LanguageName(eLanguage language);
std::optional<eLanguage> LanguageFromName(std::string_view name);
// The language of a system locale: Chinese is traditional unless it names simplified
// Chinese (zh_CN, zh_SG, zh_Hans); Japanese is JP; everything else EN.
eLanguage LanguageFromLocale(std::string_view locale);

// The player's pick in the options: one of the languages, or whatever the device speaks.
enum class eLanguageChoice { Device = 0, EN = 1, ZH_TW = 2, ZH_CH = 3, JP = 4 };
inline constexpr eLanguageChoice kLanguageChoices[] = {
    eLanguageChoice::Device, eLanguageChoice::EN, eLanguageChoice::ZH_TW, eLanguageChoice::ZH_CH, eLanguageChoice::JP};
const char* LanguageChoiceName(eLanguageChoice choice);
std::optional<eLanguageChoice> LanguageChoiceFromName(std::string_view name);
// The language a choice gives on a device that speaks deviceLanguage.
eLanguage ChosenLanguage(eLanguageChoice choice, eLanguage deviceLanguage);

}  // namespace game
