#include "engine/Engine.h"
#include "game/track/BirdFly.h"
#include "game/track/states/BirdFlyStateReady.h"
#include "game/track/states/CommonBirdFlySegment.h"

namespace game {

ABirdFlyState::ABirdFlyState(BirdFly* runner) : IState(runner) {}
BirdFly& ABirdFlyState::Runner() const { return *static_cast<BirdFly*>(StateObject); }

void CommonBirdFlySegment::StateUpdate() {
  BirdFly& r = Runner();
  r.RunSegment(segment_);
  if (r.ArrivedAtEndOf(segment_)) r.SetState(eBirdFlyState(int(NextSegment(segment_))));
}

void CommonBirdFlySegment::StateEnd() { Runner().SetRunEndPosition(segment_); }

// The flight ends where it reaches the top of the right straight, not at that height:
// the drop area lies over the upper bend, above it, and the bird is to be seen flying down.
void BirdFlyStateReady::StateUpdate() {
  BirdFly& r = Runner();
  const float dt = engine::Engine::Current()->clock.DeltaTime();
  r.MoveStartSpeed = std::min(r.MoveStartSpeed + r.RealSpeed * dt * 0.5f, r.StartLimitSpeed);
  engine::SceneObject& root = *r.rootTrans;
  const engine::Vec3 to = r.trackPlanner.StraightUpEndPoint() - root.Position();
  const float length = to.XY().Length();
  const float step = r.MoveStartSpeed * r.SpeedUpPower * r.moveSpeed * r.ClickSpeedUp * dt;
  // Leaving snaps the runner onto the point; what is left of the step is dropped, as at
  // the end of every segment.
  if (length <= step) return r.SetState(eBirdFlyState::UpperCircle);
  root.SetPosition(root.Position() + to * (step / length));
}

void BirdFlyStateReady::StateEnd() { Runner().SetRunEndPosition(eAnimalRunState::StraightUp); }

}  // namespace game
