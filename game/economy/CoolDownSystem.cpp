#include "game/economy/CoolDownSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/ads/AdsSystem.h"
#include "game/audio/MusicSystem.h"
#include "game/core/Common.h"
#include "game/save/PlayerDataSystem.h"

namespace game {

CDStateContext::CDStateContext(game::CoolDownSystem* owner) : StateContext(owner, &CDStateContext::NewState) {}

std::unique_ptr<ICDState> CDStateContext::NewState(game::CoolDownSystem& owner, eCoolDownStateNow state) {
  return owner.NewCDState(state);
}

CoolDownSystem::CoolDownSystem() = default;

// The machine ends its state while the boost is still whole.
CoolDownSystem::~CoolDownSystem() { CDStateContext.End(); }

double CoolDownSystem::SecondsLeft() const {
  const ICDState* s = CDStateContext.CDState();
  return s && s->State() == eCoolDownStateNow::CD ? s->CDSecond : 0;
}

void CoolDownSystem::NotifyCDChange(bool isCD) {
  const std::type_info& type = typeid(*this);
  CoolDownObservers.Notify([&](ICoolDownObserver& o) { o.OnCD(isCD, type); });
}

void CoolDownSystem::NotifyCDTimeChange(double second) {
  const std::type_info& type = typeid(*this);
  CoolDownTimeObservers.Notify([&](ICoolDownTimeObserver& o) { o.OnCDTime(second, type); });
}

void CoolDownSystem::SetState(eCoolDownStateNow state) { CDStateContext.SetState(state); }

bool CoolDownSystem::IsCD() { return Common::Now().UtcTicks() <= EndTime().UtcTicks(); }

void CoolDownSystem::Init() { SetState(IsCD() ? eCoolDownStateNow::CD : eCoolDownStateNow::Idle); }

// The granted action finds the boost again: the video takes seconds, and what the request
// saw may be gone by its end.
void CoolDownSystem::DoCD() {
  ReportWatch();
  AdsSystem::Instance().WatchForReward([self = Self()] {
    if (CoolDownSystem* boost = self()) boost->AdsCDCallBack();
  });
}

void CoolDownSystem::AdsCDCallBack() { rewards_.Add(engine::Engine::Current()->scheduler.Start(Reward(this))); }

// A plain owner's routine: the boost keeps it and outlives it. The table is preloaded,
// so the reward lands in the frame it is granted. A reward extends from the end time, or
// from now if that has passed already (a boost whose countdown has not yet seen its end
// after a return), so a watched video never adds less than its seconds. The end time is
// saved at once: a crash right after the video keeps what it earned.
engine::Async<void> CoolDownSystem::Reward(CoolDownSystem* self) {
  MusicSystem::Instance()->PlaySound(SoundName::AdsFinish);
  self->ReportFinish();
  const int seconds = std::max(0, co_await self->AddTime());
  const engine::DateTime now = Common::Now();
  if (!self->IsRunning()) {
    self->SetEndTime(now.AddSeconds(seconds));
    self->OnStartFromIdle();
    self->SetState(eCoolDownStateNow::CD);
  } else {
    const engine::DateTime end = self->EndTime();
    self->SetEndTime((end.UtcTicks() > now.UtcTicks() ? end : now).AddSeconds(seconds));
    self->UpdateCD();
  }
  self->AfterReward();
  PlayerDataSystem::Instance().Save();
}

}  // namespace game
