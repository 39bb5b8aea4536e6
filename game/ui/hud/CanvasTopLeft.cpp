/*
 * Shows the player's level and experience. A new level writes its number and starts a coroutine
 * that looks up the bar's new length, while changes of the shown experience move the bar directly.
 * The two paths meet in showExp_, which keeps the latest value for when the length changes.
 */
#include "game/ui/hud/CanvasTopLeft.h"

#include "engine/anim/Animator.h"

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/tables/SmallTables.h"
#include "game/ui/AnchoredY.h"
#include "game/ui/DpiSystem.h"

namespace game {

void CanvasTopLeft::Awake() {
  ValueSystem& values = ValueSystem::Instance();
  values.RegisterLevel(this);
  values.RegisterExp(this);
  values.RegisterShowExp(this);
  DpiSystem::Instance().Register(this);
}

void CanvasTopLeft::OnDestroy() {
  // Done before the ValueSystem check, whose early return would otherwise skip it.
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
  if (!ValueSystem::HasInstance()) return;
  ValueSystem& values = ValueSystem::Instance();
  values.UnRegisterLevel(this);
  values.UnRegisterExp(this);
  values.UnRegisterShowExp(this);
}

void CanvasTopLeft::OnLevelChange(int level) {
  if (TextLevel) TextLevel->text = std::to_string(level);
  maxExpRoutine_ = engine::Engine::Current()->scheduler.Start(SetMaxExp(engine::Ref(*this), level));
}

engine::Async<void> CanvasTopLeft::SetMaxExp(engine::Ref<CanvasTopLeft> ref, int level) {
  ExpTable* table = co_await ResourceStation::Instance().LoadJson<ExpTable>();
  CanvasTopLeft* self = ref.Get();
  if (!self) co_return;
  const float max = float(table->Exp(std::to_string(level)));
  // The bar takes its new length once the level-up has been seen.
  self->timers_.Add(Common::Timer(0.45f, [self, max] {
    if (self->SliderExp) {
      // The maximum stays above zero: a table value of 120 is taken as it is, 0 becomes 1.
      self->SliderExp->maxValue = max > 0 ? max : 1;
      // The same experience fills another share of the new length, so it is set again. showExp_ is
      // read when the timer fires and so includes changes made during the delay.
      self->SliderExp->SetValue(self->showExp_, false);
    }
  }));
}

// The badge jumps a moment after the experience grows.
void CanvasTopLeft::OnExpChange(int) {
  timers_.Add(Common::Timer(0.45f, [this] {
    if (LevelAnimation) LevelAnimation->Play("LV_Loop");
  }));
}

// The level text stands on the badge and moves with it.
void CanvasTopLeft::UpdateDPI(const DpiValue& dpiValue) {
  SetAnchoredY(ImageLevel, dpiValue.ImageLevelY);
  SetAnchoredY(SliderExp, dpiValue.SliderExpY);
}

void CanvasTopLeft::OnShowExpChange(float showExp) {
  // Kept even without a slider, since the timer in SetMaxExp reads it later.
  showExp_ = showExp;
  if (SliderExp) SliderExp->SetValue(showExp, false);
}

}  // namespace game
