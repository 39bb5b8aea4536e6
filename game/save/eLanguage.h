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

}  // namespace game
