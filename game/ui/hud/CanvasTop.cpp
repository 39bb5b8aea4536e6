/*
 * Keeps the top bar's labels and the boost badge in step with the economy and the screen's shape.
 * Awake registers the bar with its sources, whose callbacks write the labels, and OnDestroy takes
 * it off again. The money is written at once, while the income goes through a coroutine that waits
 * for the text table. The last rate stays in moneyPer_, so a change of shape, language or notation
 * can write it again.
 */
#include "game/ui/hud/CanvasTop.h"

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Common.h"
#include "game/economy/Profit5XSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"
#include "game/scene/GameSystem.h"
#include "game/ui/AnchoredY.h"
#include "game/ui/DpiSystem.h"

namespace game {

void CanvasTop::Awake() {
  if (Profit5XSystem* profit5X = GameSystem::Profit5X()) profit5X->RegisterCD(this);
  ValueSystem::Instance().RegisterShowMoney(this);
  ValueSystem::Instance().RegisterMoneyPer(this);
  DpiSystem::Instance().Register(this);
  TextRefresh::Add(this);
}

// A system that is already gone is skipped, so the bar may be destroyed before or after it.
void CanvasTop::OnDestroy() {
  if (Profit5XSystem* profit5X = GameSystem::Profit5X()) profit5X->UnRegisterCD(this);
  if (ValueSystem::HasInstance()) {
    ValueSystem::Instance().UnRegisterShowMoney(this);
    ValueSystem::Instance().UnRegisterMoneyPer(this);
  }
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
  TextRefresh::Remove(this);
}

void CanvasTop::RefreshTexts() {
  if (ValueSystem::HasInstance()) OnShowMoneyChange(ValueSystem::Instance().ShowMoney());
  if (moneyPer_) OnMoneyPerChange(*moneyPer_);
}

void CanvasTop::OnShowMoneyChange(const BigFloat& showmoney) {
  // Written into the label's own text, whose storage the count-up's steps reuse.
  if (TextMoney) TextMoney->text.assign("<sprite=0>").append(Common::BigNumberString(showmoney));
}

void CanvasTop::OnMoneyPerChange(const BigFloat& moneyPer) {
  // When RefreshTexts or UpdateDPI calls, the argument is moneyPer_ itself. The coroutine takes
  // its rate by value, so a later change cannot reach it while it waits.
  moneyPer_ = moneyPer;
  incomeRoutine_ = engine::Engine::Current()->scheduler.Start(ShowMoneyPer(engine::Ref(*this), moneyPer));
}

// The unit comes from the text table, which may still be loading.
engine::Async<void> CanvasTop::ShowMoneyPer(engine::Ref<CanvasTop> ref, BigFloat moneyPer) {
  LocalizationTable* texts = co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
  // The bar may have been destroyed during the wait, so the Ref is resolved only after it.
  CanvasTop* self = ref.Get();
  if (!self || !self->TextMoneyPer) co_return;
  // On the tall shapes the income stands right under the money and its coin: it drops
  // its own and is set a little larger.
  const std::string amount = Common::BigNumberString(moneyPer), unit = texts->LocalizationText("Second");
  // Asked after the wait, so the form fits the shape of that moment. With the amount text 250 and
  // the unit s, 16:9 gives the coin and 250/s at size 50, 18:9 gives 250/s alone at 53.
  switch (DpiSystem::Instance().NowDPI()) {
    case eDPI::DPI_4_3:
    case eDPI::DPI_16_10:
    case eDPI::DPI_16_9:
      self->TextMoneyPer->text = engine::Format("<sprite=0>{0}/{1}", amount, unit);
      self->TextMoneyPer->style.size = 50;
      break;
    case eDPI::DPI_18_9:
    case eDPI::DPI_195_90:
    case eDPI::DPI_21_9:
      self->TextMoneyPer->text = engine::Format("{0}/{1}", amount, unit);
      self->TextMoneyPer->style.size = 53;
      break;
  }
}

void CanvasTop::UpdateDPI(const DpiValue& dpiValue) {
  SetAnchoredY(TextMoney, dpiValue.MoneyY);
  SetAnchoredY(TextMoneyPer, dpiValue.MoneyPerY);
  SetAnchoredY(Profit5X, dpiValue.MoneyY);
  if (moneyPer_) OnMoneyPerChange(*moneyPer_);
  // Comes last because the sparkle's place is worked out from the badge, which has just moved.
  PlaceSparkle();
}

void CanvasTop::OnCD(bool isCD, const std::type_info& type) {
  if (type != typeid(Profit5XSystem)) return;
  if (Profit5X) Profit5X->SetActive(isCD);
  if (!ParticleMain5X) return;
  PlaceSparkle();
  // IsPlaying is checked both ways, so a repeated call with the same isCD neither restarts nor
  // stops the emitter again.
  if (isCD && !ParticleMain5X->IsPlaying()) ParticleMain5X->Play();
  if (!isCD && ParticleMain5X->IsPlaying()) ParticleMain5X->Stop();
}

void CanvasTop::PlaceSparkle() {
  const GameSystem* system = GameSystem::HasInstance() ? GameSystem::Instance() : nullptr;
  const auto* badge = Profit5X ? Profit5X->GetComponent<engine::RectTransform>() : nullptr;
  engine::Engine* e = engine::Engine::Current();
  // If anything is missing the sparkle stays where it was; the next OnCD or UpdateDPI tries again.
  if (!ParticleMain5X || !badge || !system || !system->CameraMain || !e) return;
  const engine::Vec3 at = system->CameraMain->ScreenToWorld(badge->ScreenCenter(), e->render.ScreenSize());
  ParticleMain5X->Object().SetPosition({at.x, at.y, 0});
}

}  // namespace game
