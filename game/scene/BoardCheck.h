#pragma once
// Validates the board at the end of every frame while checked invariants are on (Debug):
// a broken one stops the run with one line naming it and the place or runner, so any
// scenario or test that breaks the board fails at the frame it broke. The game scene
// carries it only in such builds.
#include "engine/core/FrameChecks.h"
#include "engine/scene/Component.h"

namespace game {

class BoardCheck : public engine::Component, public engine::IFrameCheck {
 public:
  void CheckFrame() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
