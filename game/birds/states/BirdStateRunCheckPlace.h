/*
 * Adds only the RunCheckPlace value, entered when a dragged ghost is released; the decision is
 * inherited.
 */
#pragma once
#include "game/birds/states/CommonRunCheckPlace.h"

namespace game {

class BirdStateRunCheckPlace : public CommonRunCheckPlace {
 public:
  using CommonRunCheckPlace::CommonRunCheckPlace;
  eBirdState State() const override { return eBirdState::RunCheckPlace; }
};

}  // namespace game
