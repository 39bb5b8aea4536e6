/*
 * Reports EndRun; all that happens at a run's end comes from CommonEndRun.
 */
#pragma once
#include "game/birds/states/CommonEndRun.h"

namespace game {

class BirdStateEndRun : public CommonEndRun {
 public:
  using CommonEndRun::CommonEndRun;
  eBirdState State() const override { return eBirdState::EndRun; }
};

}  // namespace game
