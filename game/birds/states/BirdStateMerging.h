/*
 * Reports Merging and leaves the whole merge to CommonMerging, constructors included.
 */
#pragma once
#include "game/birds/states/CommonMerging.h"

namespace game {

class BirdStateMerging : public CommonMerging {
 public:
  using CommonMerging::CommonMerging;
  eBirdState State() const override { return eBirdState::Merging; }
};

}  // namespace game
