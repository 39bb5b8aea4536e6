/*
 * Chooses the text column, the font and the font face for the current language. That language is
 * one static value: building a table sets it from the settings, and LanguageSwitch changes it
 * later without a rebuild, so it is read anew at each call.
 */
#include "game/localization/LocalizationTable.h"

#include "game/save/SettingsSystem.h"

namespace game {

LocalizationTable::LocalizationTable(std::string_view content, const std::string& name) : TableBase(content, name) {
  language = SettingsSystem::NowLanguage();
}

std::string LocalizationTable::LocalizationText(const std::string& id) const {
  const LocalizationData* row = Find(id);
  // An unknown id gives an empty text.
  if (!row) return {};
  std::string text = language == eLanguage::ZH_TW   ? row->ZH_TW
                     : language == eLanguage::ZH_CH ? row->ZH_CH
                     : language == eLanguage::JP    ? row->JP
                                                    : row->EN;
  // Three characters are replaced at each match, so RETURN has to be that long. The search goes on
  // one character past the match.
  for (size_t at = text.find(RETURN); at != std::string::npos; at = text.find(RETURN, at + 1))
    text.replace(at, 3, NEWLINE);
  return text;
}

std::string LocalizationTable::DefaultFont() {
  switch (language) {
    case eLanguage::ZH_TW:
    case eLanguage::JP: return "GenJyuuGothic-P-Bold";
    case eLanguage::ZH_CH: return "FZHei";
    case eLanguage::EN: break;
  }
  // English leaves the switch and gets the Latin font.
  return "VAG-Rundschrift-D_47301";
}

// Unlike DefaultFont, this names a CJK font for English too, as Latin fonts need one to fall back
// to.
std::string LocalizationTable::CjkFont() { return language == eLanguage::ZH_CH ? "FZHei" : "GenJyuuGothic-P-Bold"; }

bool LocalizationTable::IsCjkFont(const std::string& name) { return name == "FZHei" || name == "GenJyuuGothic-P-Bold"; }

int LocalizationTable::DefaultFontFace() {
  // The CJK fonts are one collection: Japanese at face 0, simplified Chinese at 2 and
  // traditional Chinese at 3.
  switch (language) {
    case eLanguage::ZH_TW: return 3;
    case eLanguage::ZH_CH: return 2;
    default: return 0;
  }
}

}  // namespace game
