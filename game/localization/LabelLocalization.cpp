/*
 * Loads texts and fonts for labels in free coroutines, and lets each component pick the one it
 * needs. Start and a change of language both go through RefreshTexts, which runs the component's
 * Fill in its own routine. The label can be destroyed during any load, so the coroutines hold a
 * ref and ask it again after a wait before they write.
 */
#include "game/localization/LabelLocalization.h"

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "game/localization/FontFallback.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/PreLoadSystem.h"
#include "game/resources/ResourceStation.h"

namespace game {
namespace {

// The id is taken by value so that it lives in the coroutine's frame while the table loads.
engine::Async<std::string> LocalText(std::string id) {
  LocalizationTable* table = co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
  co_return table->LocalizationText(id);
}

// An empty name stands for the default rich-text font.
engine::Async<std::shared_ptr<engine::FontAsset>> RichFont(std::string name) {
  if (name.empty()) name = LocalizationTable::RichTextDefaultFont;
  auto font = co_await ResourceStation::Instance().LoadAsset<engine::FontAsset>(eBundle::RichTextFont, name,
                                                                                sFileExtension::Ttf);
  co_return co_await WithLanguageFallback(std::move(font));
}

// An already finished job for the Fill overrides that have nothing to wait for, since the
// scheduler needs a routine to start.
engine::Async<void> Nothing() { co_return; }

engine::Async<void> FillDefaultFont(engine::Ref<engine::Label> label) {
  auto font = co_await ResourceStation::Instance().LoadFont(LocalizationTable::DefaultFont(),
                                                            LocalizationTable::DefaultFontFace());
  font = co_await WithLanguageFallback(std::move(font));
  // Both loads are over before the label is touched, so it keeps its earlier font until the new
  // one is ready.
  if (engine::Label* l = label.Get()) l->style.font = std::move(font);
}

engine::Async<void> FillPlain(engine::Ref<engine::Label> label, std::string id) {
  std::string text = co_await LocalText(std::move(id));
  if (engine::Label* l = label.Get()) l->text = std::move(text);
  // The font comes after the text because loading the text table sets the language by which the
  // default font is chosen.
  co_await FillDefaultFont(label);
}

// The text, then the rich-text font (fontName, or the default) when the label has none.
engine::Async<void> FillRich(engine::Ref<engine::Label> label, std::string id, std::string fontName) {
  std::string text = co_await LocalText(std::move(id));
  engine::Label* l = label.Get();
  if (!l) co_return;
  l->text = std::move(text);
  // On a refresh the font from the first fill is still there, so only the text changes; the font's
  // CJK fallback is repointed separately.
  if (l->style.font) co_return;
  auto font = co_await RichFont(std::move(fontName));
  // Asked again, because the pointer taken before the font load may no longer be valid.
  if ((l = label.Get())) l->style.font = std::move(font);
}

// The text, then the default rich-text font whatever font the label had.
engine::Async<void> FillRichFont(engine::Ref<engine::Label> label, std::string id) {
  std::string text = co_await LocalText(std::move(id));
  if (engine::Label* l = label.Get()) l->text = std::move(text);
  auto font = co_await RichFont("");
  if (engine::Label* l = label.Get()) l->style.font = std::move(font);
}

}  // namespace

engine::Async<std::shared_ptr<engine::FontAsset>> LoadNumberFont() {
  co_await engine::WaitUntil{[] { return PreLoadSystem::Preloaded; }};
  auto font = co_await ResourceStation::Instance().LoadAsset<engine::FontAsset>(
      eBundle::Font, LocalizationTable::FontNum, sFileExtension::Ttf);
  co_return co_await WithLanguageFallback(std::move(font));
}

// The label is looked up before registering, so a refresh that arrives ahead of Start already has
// it.
void CommonLabelLocalization::Awake() {
  label_ = Object().GetComponent<engine::Label>();
  TextRefresh::Add(this);
}

void CommonLabelLocalization::Start() { RefreshTexts(); }

void CommonLabelLocalization::RefreshTexts() {
  // The new routine takes the place of an unfinished one, so an older fill cannot write its text
  // over a newer one. An object without a label does nothing.
  if (label_) routine_ = engine::Engine::Current()->scheduler.Start(Fill(engine::Ref(*label_)));
}

// Not a coroutine itself: the id is copied into FillPlain's parameter during the call, so the
// running routine never reads this component.
engine::Async<void> TextLocalization::Fill(engine::Ref<engine::Label> label) {
  return FillPlain(label, LocalizationID);
}

engine::Async<void> FontLocalization::Fill(engine::Ref<engine::Label> label) { return FillDefaultFont(label); }

engine::Async<void> RichTextUILocalization::Fill(engine::Ref<engine::Label> label) {
  return FillRich(label, LocalizationID, FontName);
}

engine::Async<void> RichTextLocalization::Fill(engine::Ref<engine::Label> label) {
  if (label_->style.font) return Nothing();
  return RichTextUILocalization::Fill(label);
}

engine::Async<void> RichTextLabelLocalized::Fill(engine::Ref<engine::Label> label) {
  // Read at each refresh, so switching it off also stops later language changes from filling the
  // label.
  if (!IsAutoAssign) return Nothing();
  return FillRichFont(label, LocalizationID);
}

engine::Async<void> TextAppVersion::Fill(engine::Ref<engine::Label>) {
  // Runs within the call, before any wait, and RefreshTexts has just checked label_, so the member
  // can be used directly.
  label_->text = engine::Engine::Current()->Device().appVersion;
  return Nothing();
}

}  // namespace game
