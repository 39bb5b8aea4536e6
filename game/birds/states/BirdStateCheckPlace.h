/*
 * Reports CheckPlace and keeps the shared drop decision with its default follow-up states.
 */
#pragma once
#include "game/birds/states/CommonCheckPlace.h"

namespace game {

class BirdStateCheckPlace : public CommonCheckPlace {
 public:
  using CommonCheckPlace::CommonCheckPlace;
  eBirdState State() const override { return eBirdState::CheckPlace; }
};

}  // namespace game
