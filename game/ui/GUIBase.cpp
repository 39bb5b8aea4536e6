/*
 * Opens and closes popups by moving them between two canvases, so the parent alone tells whether
 * one is open. SetAbleCanvas has to come first, because Show and Hide do nothing without their
 * canvas. ShowPopupScale animates the inner panel separately, along a curve that is resolved once
 * and shared between popups.
 */
#include "game/ui/GUIBase.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MusicSystem.h"
#include "game/core/Singleton.h"
#include "game/resources/ResourceStation.h"
#include "game/save/SettingsSystem.h"
#include "game/ui/UIStation.h"

namespace game {
namespace {

constexpr const char* kCurveAsset = "AnimationCurve";

// Resolved once per run: a new run (the harness's restart) looks again.
std::shared_ptr<const engine::AnimationCurve>& ResolvedCurve() {
  static std::shared_ptr<const engine::AnimationCurve> curve;
  // A static's initialiser runs on the first call only, so the reset hook is added once however
  // often the curve is asked for.
  static const bool registered = (SingletonRegistry::Add(&GUIBase::ForgetPopupScale), true);
  (void)registered;
  return curve;
}

void DuckEffects(bool down) {
  if (MusicSystem* music = MusicSystem::Instance()) music->SetVolumeDown(down);
}

}  // namespace

void GUIBase::Awake() { thisRectTrans = Object().GetComponent<engine::RectTransform>(); }

bool GUIBase::IsOpen() const { return enableCanvas && Object().Parent() == &enableCanvas->Object(); }

void GUIBase::SetAbleCanvas(engine::RectTransform* enable, engine::RectTransform* disable) {
  enableCanvas = enable;
  disableCanvas = disable;
}

void GUIBase::Show() {
  if (!enableCanvas) return;
  engine::SceneObject& o = Object();
  o.SetParent(&enableCanvas->Object(), false);
  o.SetAsLastSibling();
  o.SetLocalPosition({});
  o.SetLocalScale({1, 1, 1});
  DuckEffects(true);
}

void GUIBase::Hide() {
  if (!disableCanvas) return;
  engine::SceneObject& o = Object();
  o.SetParent(&disableCanvas->Object(), false);
  o.SetLocalPosition({});
  // Two popups may be open (the loading overlay over another): the effects stay ducked
  // until the last one closes.
  DuckEffects(UIStation::AnyOpen());
}

std::shared_ptr<const engine::AnimationCurve> GUIBase::AnimationCurveSO() {
  // The popup keeps its own pointer, so a curve already set here stays in use even after
  // ForgetPopupScale clears the shared one.
  if (!animationCurve) animationCurve = PopupScale();
  return animationCurve;
}

void GUIBase::ShowPopupScale(engine::SceneObject& popup, std::function<void()> action) {
  engine::TweenSystem* tweens = engine::TweenSystem::Current();
  // Without a tween system the popup keeps its present scale and action does not run.
  if (!tweens) return;
  // A tween still running on this popup would go on writing its scale or alpha against the new
  // one.
  tweens->Kill(popup);
  auto* fade = popup.GetComponent<engine::CanvasGroup>();
  if (SettingsSystem::IsReducedMotion()) {
    // Calmer: the panel stands at its size and fades in.
    if (!fade) fade = popup.AddComponent<engine::CanvasGroup>();
    popup.SetLocalScale({1, 1, 1});
    fade->alpha = 0;
    engine::Tween t = tweens->Value(
        0, 1, kFadeInSeconds, [fade](float a) { fade->alpha = a; }, &popup);
    if (action) t.OnComplete(std::move(action));
    return;
  }
  // A fade that was cut short by the Kill above can leave alpha below 1, which the scale-in would
  // not restore.
  if (fade) fade->alpha = 1;
  popup.SetLocalScale({0, 0, 1});
  engine::Tween t = tweens->Scale(popup, {1, 1, 1}, kScaleInSeconds).SetCurve(AnimationCurveSO());
  if (action) t.OnComplete(std::move(action));
}

std::shared_ptr<const engine::AnimationCurve> GUIBase::PopupScale() {
  auto& curve = ResolvedCurve();
  if (curve) return curve;
  const std::string key = ResourceStation::Key(eBundle::DataAsset, kCurveAsset);
  // A cached curve that is empty counts as absent. Whichever curve is chosen is stored, so later
  // calls return at the check above.
  if (auto cached = ResourceStation::Instance().Cached<engine::AnimationCurve>(key, false); cached && !cached->Empty())
    return curve = cached;
  const std::string address = ResourceStation::Address(eBundle::DataAsset, kCurveAsset, sFileExtension::Asset);
  const engine::AssetCatalog* catalog = engine::AssetCatalog::Current();
  if (!catalog || !catalog->Exists(address))
    engine::Log::Error("the popups' curve " + address + " is missing: popups scale in evenly");
  return curve = std::make_shared<const engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, 1));
}

void GUIBase::ForgetPopupScale() { ResolvedCurve().reset(); }

}  // namespace game
