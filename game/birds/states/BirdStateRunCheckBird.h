/*
 * Adds only the RunCheckBird value; the check on the other bird is inherited.
 */
#pragma once
#include "game/birds/states/CommonRunCheckBird.h"

namespace game {

class BirdStateRunCheckBird : public CommonRunCheckBird {
 public:
  using CommonRunCheckBird::CommonRunCheckBird;
  eBirdState State() const override { return eBirdState::RunCheckBird; }
};

}  // namespace game
