#include "game/ui/hud/CanvasTop.h"

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/core/Common.h"
#include "game/economy/ValueSystem.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"

namespace game {

void CanvasTop::Awake() {
  ValueSystem::Instance().RegisterShowMoney(this);
  ValueSystem::Instance().RegisterMoneyPer(this);
}

void CanvasTop::OnDestroy() {
  if (ValueSystem::HasInstance()) {
    ValueSystem::Instance().UnRegisterShowMoney(this);
    ValueSystem::Instance().UnRegisterMoneyPer(this);
  }
}

void CanvasTop::OnShowMoneyChange(const BigFloat& showmoney) {
  if (TextMoney) TextMoney->text = "<sprite=0>" + Common::BigNumberString(showmoney);
}

void CanvasTop::OnMoneyPerChange(const BigFloat& moneyPer) {
  incomeRoutine_ = engine::Engine::Current()->scheduler.Start(ShowMoneyPer(engine::Ref(*this), moneyPer));
}

// The unit comes from the text table, which may still be loading.
engine::Async<void> CanvasTop::ShowMoneyPer(engine::Ref<CanvasTop> ref, BigFloat moneyPer) {
  LocalizationTable* texts = co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
  CanvasTop* self = ref.Get();
  if (!self || !self->TextMoneyPer) co_return;
  // The tall screen-ratio classes drop the coin and use a larger size; until the
  // screen-ratio service exists every screen takes the 16:9 form.
  self->TextMoneyPer->text =
      engine::Format("<sprite=0>{0}/{1}", Common::BigNumberString(moneyPer), texts->LocalizationText("Second"));
  self->TextMoneyPer->style.size = 50;
}

}  // namespace game
