#include "game/localization/FontFallback.h"

#include "engine/render/Font.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"

namespace game {

engine::Async<std::shared_ptr<engine::FontAsset>> WithLanguageFallback(std::shared_ptr<engine::FontAsset> font) {
  if (!font || font->Fallback() || LocalizationTable::IsCjkFont(font->Name())) co_return font;
  // The language is the text table's, read when the table is built.
  co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
  engine::Async<std::shared_ptr<engine::FontAsset>> load =
      ResourceStation::Instance().LoadFont(LocalizationTable::CjkFont(), LocalizationTable::CjkFontFace());
  std::optional<std::shared_ptr<engine::FontAsset>> cjk = co_await engine::Try(load);
  if (cjk && !font->Fallback()) font->SetFallback(*cjk);
  co_return font;
}

}  // namespace game
