#include "game/localization/FontFallback.h"

#include <vector>

#include "engine/render/Font.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"

namespace game {
namespace {

// The Latin fonts given a fallback, to give them another when the language changes. The
// cache owns them; a font it lets go of drops out.
std::vector<std::weak_ptr<engine::FontAsset>>& Fallen() {
  static std::vector<std::weak_ptr<engine::FontAsset>> fonts;
  return fonts;
}

}  // namespace

engine::Async<std::shared_ptr<engine::FontAsset>> WithLanguageFallback(std::shared_ptr<engine::FontAsset> font) {
  if (!font || font->Fallback() || LocalizationTable::IsCjkFont(font->Name())) co_return font;
  // The language is the text table's, read when the table is built.
  co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
  engine::Async<std::shared_ptr<engine::FontAsset>> load =
      ResourceStation::Instance().LoadFont(LocalizationTable::CjkFont(), LocalizationTable::CjkFontFace());
  std::optional<std::shared_ptr<engine::FontAsset>> cjk = co_await engine::Try(load);
  if (cjk && !font->Fallback() && font->SetFallback(*cjk)) Fallen().push_back(font);
  co_return font;
}

engine::Async<void> RepointLanguageFallbacks() {
  std::erase_if(Fallen(), [](const std::weak_ptr<engine::FontAsset>& f) { return f.expired(); });
  if (Fallen().empty()) co_return;
  engine::Async<std::shared_ptr<engine::FontAsset>> load =
      ResourceStation::Instance().LoadFont(LocalizationTable::CjkFont(), LocalizationTable::CjkFontFace());
  std::optional<std::shared_ptr<engine::FontAsset>> cjk = co_await engine::Try(load);
  if (!cjk || !*cjk) co_return;  // the load said why; the texts keep their old face
  for (const std::weak_ptr<engine::FontAsset>& weak : Fallen())
    if (std::shared_ptr<engine::FontAsset> font = weak.lock()) font->SetFallback(*cjk);
}

}  // namespace game
