/*
 * Builds a hidden panel with a label on its own canvas and shows it for a limited time. Show first
 * undoes what an earlier note left behind, then a timer starts two fades, and the end of the
 * panel's fade hides the panel. IsShown reads the panel's active flag, so it stays true during the
 * fade.
 */
#include "game/ui/ShareNote.h"

#include "engine/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LabelLocalization.h"
#include "game/ui/StandInArt.h"

namespace game {
namespace {

const engine::Color kPanel = engine::Color::Rgba8(31, 41, 72, 225);

// The label is held by a Ref because it may be destroyed while the font loads; the font is then
// dropped.
engine::Async<void> TakeFont(engine::Ref<engine::Label> label) {
  auto font = co_await LoadNumberFont();
  if (engine::Label* l = label.Get()) l->style.font = std::move(font);
}

}  // namespace

void ShareNote::Show(const std::string& text) {
  if (!panel || !label) return;
  engine::Engine& e = *engine::Engine::Current();
  // An earlier note may be in mid-fade. Left running, its completion would hide the panel under
  // the new text.
  e.tweens.Kill(*panel);
  e.tweens.Kill(label->Object());
  label->text = text;
  if (!label->style.font) e.scheduler.StartDetached(TakeFont(engine::Ref<engine::Label>(*label)));
  // A finished fade leaves both colours at alpha 0, so they are set again before the panel
  // appears.
  panel->GetComponent<engine::Image>()->color = kPanel;
  label->color = engine::Color::White();
  panel->SetActive(true);
  hide_ = e.timers.After(kShownSeconds, [this] {
    engine::Engine& engine = *engine::Engine::Current();
    engine.tweens.Fade(label->Object(), 0, kFadeSeconds);
    engine.tweens.Fade(*panel, 0, kFadeSeconds).OnComplete([this] { panel->SetActive(false); });
  });
}

bool ShareNote::IsShown() const { return panel && panel->ActiveSelf(); }

const std::string& ShareNote::Text() const {
  // The function returns a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  return label ? label->text : none;
}

ShareNote* BuildShareNote(engine::SceneObject& parent) {
  engine::SceneObject* root = parent.CreateChild("CanvasNote");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>()->sortOrder = 300;
  auto* note = root->AddComponent<ShareNote>();
  engine::SceneObject* panel = root->CreateChild("ShareNote");
  panel->AddComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -330}, {940, 150});
  auto* image = panel->AddComponent<engine::Image>();
  // A border of 31 on each side of 64 pixels leaves 2 pixels in the middle to stretch, so the wide
  // panel keeps round ends.
  image->sprite = StandInDisc(64, engine::Color::White(), engine::Color::White(), 0, 31);
  image->type = engine::Image::Type::Sliced;
  image->raycastTarget = false;
  engine::SceneObject* text = panel->CreateChild("TextShareNote");
  text->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {}, {880, 130});
  auto* label = text->AddComponent<engine::Label>();
  label->style.size = 40;
  label->style.align = engine::TextAlign::Center;
  panel->SetActive(false);
  note->panel = panel;
  note->label = label;
  return note;
}

}  // namespace game
