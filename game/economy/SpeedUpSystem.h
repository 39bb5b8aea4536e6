#pragma once
// The speed-up boost: while it runs the runners and the animations go twice as fast, the
// income rate doubles and the music changes. Its start from idle shows the speed-up banner.
#include <memory>

#include "game/economy/CoolDownSystem.h"

namespace game {

class SpeedUpSystem final : public CoolDownSystem {
 public:
  engine::DateTime EndTime() override;
  engine::Async<int> AddTime() override;
  std::unique_ptr<ICDState> NewCDState(eCoolDownStateNow state) override;

 protected:
  void SetEndTime(engine::DateTime endTime) override;
  void ReportWatch() override;
  void ReportFinish() override;
  void OnStartFromIdle() override;
  Finder Self() const override;
};

}  // namespace game
