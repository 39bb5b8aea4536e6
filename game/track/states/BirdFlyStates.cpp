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

void BirdFlyStateReady::StateUpdate() {
  BirdFly& r = Runner();
  const float dt = engine::Engine::Current()->clock.DeltaTime();
  r.MoveStartSpeed = std::min(r.MoveStartSpeed + r.RealSpeed * dt * 0.5f, r.StartLimitSpeed);
  engine::SceneObject& root = *r.rootTrans;
  const engine::Vec3 target = r.trackPlanner.StraightUpEndPoint();
  const engine::Vec3 to = target - root.Position();
  const float length = to.XY().Length();
  if (length > 0) {
    const float step = r.MoveStartSpeed * r.SpeedUpPower * r.moveSpeed * r.ClickSpeedUp * dt;
    root.SetPosition(root.Position() + to * (step / length));
  }
  if (r.ArrivalStraightUpEndPoint()) r.SetState(eBirdFlyState::UpperCircle);
}

void BirdFlyStateReady::StateEnd() { Runner().SetRunEndPosition(eAnimalRunState::StraightUp); }

}  // namespace game
