#include "game/ui/hud/CanvasTop.h"

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/core/Common.h"
#include "game/economy/ValueSystem.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/AnchoredY.h"
#include "game/ui/DpiSystem.h"

namespace game {

void CanvasTop::Awake() {
  ValueSystem::Instance().RegisterShowMoney(this);
  ValueSystem::Instance().RegisterMoneyPer(this);
  DpiSystem::Instance().Register(this);
}

void CanvasTop::OnDestroy() {
  if (ValueSystem::HasInstance()) {
    ValueSystem::Instance().UnRegisterShowMoney(this);
    ValueSystem::Instance().UnRegisterMoneyPer(this);
  }
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
}

void CanvasTop::OnShowMoneyChange(const BigFloat& showmoney) {
  // Written into the label's own text, whose storage the count-up's steps reuse.
  if (TextMoney) TextMoney->text.assign("<sprite=0>").append(Common::BigNumberString(showmoney));
}

void CanvasTop::OnMoneyPerChange(const BigFloat& moneyPer) {
  moneyPer_ = moneyPer;
  incomeRoutine_ = engine::Engine::Current()->scheduler.Start(ShowMoneyPer(engine::Ref(*this), moneyPer));
}

// The unit comes from the text table, which may still be loading.
engine::Async<void> CanvasTop::ShowMoneyPer(engine::Ref<CanvasTop> ref, BigFloat moneyPer) {
  LocalizationTable* texts = co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
  CanvasTop* self = ref.Get();
  if (!self || !self->TextMoneyPer) co_return;
  // On the tall shapes the income stands right under the money and its coin: it drops
  // its own and is set a little larger.
  const std::string amount = Common::BigNumberString(moneyPer), unit = texts->LocalizationText("Second");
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
  if (moneyPer_) OnMoneyPerChange(*moneyPer_);
}

}  // namespace game
