#pragma once
// The five-fold profit boost: while it runs every lap pays five times and the income rate
// is five-fold. Every reward closes the offer popup if it is open.
#include <memory>

#include "game/economy/CoolDownSystem.h"

namespace game {

class Profit5XSystem final : public CoolDownSystem {
 public:
  engine::DateTime EndTime() override;
  engine::Async<int> AddTime() override;
  std::unique_ptr<ICDState> NewCDState(eCoolDownStateNow state) override;

 protected:
  void SetEndTime(engine::DateTime endTime) override;
  void ReportWatch() override;
  void ReportFinish() override;
  void AfterReward() override;
  Finder Self() const override;
};

}  // namespace game
