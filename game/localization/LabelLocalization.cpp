#include "game/localization/LabelLocalization.h"

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "game/localization/FontFallback.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/PreLoadSystem.h"
#include "game/resources/ResourceStation.h"

namespace game {
namespace {

engine::Async<std::string> LocalText(std::string id) {
  LocalizationTable* table = co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
  co_return table->LocalizationText(id);
}

engine::Async<std::shared_ptr<engine::FontAsset>> RichFont(std::string name) {
  if (name.empty()) name = LocalizationTable::RichTextDefaultFont;
  auto font = co_await ResourceStation::Instance().LoadAsset<engine::FontAsset>(eBundle::RichTextFont, name,
                                                                                sFileExtension::Ttf);
  co_return co_await WithLanguageFallback(std::move(font));
}

}  // namespace

engine::Async<std::shared_ptr<engine::FontAsset>> LoadNumberFont() {
  co_await engine::WaitUntil{[] { return PreLoadSystem::Preloaded; }};
  auto font = co_await ResourceStation::Instance().LoadAsset<engine::FontAsset>(
      eBundle::Font, LocalizationTable::FontNum, sFileExtension::Ttf);
  co_return co_await WithLanguageFallback(std::move(font));
}

void CommonLabelLocalization::Awake() { label_ = Object().GetComponent<engine::Label>(); }

void CommonLabelLocalization::Start() {
  if (label_) routine_ = engine::Engine::Current()->scheduler.Start(Fill());
}

void CommonLabelLocalization::OnDestroy() {
  if (auto* e = engine::Engine::Current()) e->scheduler.Cancel(routine_);
}

engine::Async<void> TextLocalization::Fill() {
  label_->text = co_await LocalText(LocalizationID);
  auto font = co_await ResourceStation::Instance().LoadFont(LocalizationTable::DefaultFont(),
                                                            LocalizationTable::DefaultFontFace());
  label_->style.font = co_await WithLanguageFallback(std::move(font));
}

engine::Async<void> RichTextUILocalization::Fill() {
  label_->text = co_await LocalText(LocalizationID);
  if (!label_->style.font) label_->style.font = co_await RichFont(FontName);
}

engine::Async<void> RichTextLocalization::Fill() {
  if (label_->style.font) co_return;
  co_await RichTextUILocalization::Fill();
}

engine::Async<void> RichTextLabelLocalized::Fill() {
  if (!IsAutoAssign) co_return;
  label_->text = co_await LocalText(LocalizationID);
  label_->style.font = co_await RichFont("");
}

engine::Async<void> TextAppVersion::Fill() {
  label_->text = engine::Engine::Current()->Device().appVersion;
  co_return;
}

}  // namespace game
