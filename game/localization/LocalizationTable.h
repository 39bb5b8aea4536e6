#pragma once
// Every text the player reads, in four languages. "[r]" in a text is a line break.
#include "game/save/eLanguage.h"
#include "game/tables/TableBase.h"

namespace game {

struct LocalizationData {
  std::string EN, ZH_TW, ZH_CH, JP;
  static void Read(ColumnReader& r, LocalizationData& d) {
    r.Text("EN", d.EN);
    r.Text("ZH_TW", d.ZH_TW);
    r.Text("ZH_CH", d.ZH_CH);
    r.Text("JP", d.JP);
  }
};

class LocalizationTable : public TableBase<LocalizationData> {
 public:
  static constexpr const char* kName = "LocalizationTable";
  static constexpr const char* RETURN = "[r]";
  static constexpr const char* NEWLINE = "\n";

  // The language is taken from the settings when the table is built from its file.
  LocalizationTable(std::string_view content, const std::string& name);

  static inline eLanguage language = eLanguage::EN;

  // The text in the run's language with "[r]" turned into line breaks; empty when unknown.
  std::string LocalizationText(const std::string& id) const;
  std::string TextEN(const std::string& id) const { return Column(id, &LocalizationData::EN); }
  std::string TextZH_TW(const std::string& id) const { return Column(id, &LocalizationData::ZH_TW); }
  std::string TextZH_CH(const std::string& id) const { return Column(id, &LocalizationData::ZH_CH); }
  std::string TextJA(const std::string& id) const { return Column(id, &LocalizationData::JP); }

  // Font file names (bundle Font, ".ttf") and the face of a font collection to use.
  static std::string DefaultFont();
  static int DefaultFontFace();
  // The CJK collection under the language's name for it, and the language's face: what
  // the Latin fonts fall back to (English takes the Japanese face).
  static std::string CjkFont();
  static int CjkFontFace() { return DefaultFontFace(); }
  static bool IsCjkFont(const std::string& name);
  static constexpr const char* FontNum = "VAG-Rundschrift-D_47301";
  static constexpr const char* RichTextDefaultFont = "VAG-Rundschrift-D_47301 SDF";
  static constexpr const char* RichTextFontNumBlack = "VAG-Rundschrift-D_47301 SDF";

 private:
  std::string Column(const std::string& id, std::string LocalizationData::*member) const {
    const LocalizationData* row = Find(id);
    return row ? row->*member : std::string();
  }
};

}  // namespace game
