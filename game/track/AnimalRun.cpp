/*
 * Moves rootTrans round a loop of two straights and two semicircles, with steps scaled by frame
 * time. RunSegment and ArrivedAtEndOf pick the move and the arrival test for a segment, and
 * SetRunEndPosition then puts the object exactly on that segment's end. JoinUpdates and MoveOut
 * bracket the time it spends in the update loop.
 */
#include "game/track/AnimalRun.h"

#include "engine/Engine.h"
#include "game/core/UpdateSystem.h"
#include "game/resources/PoolSystem.h"

namespace game {

// Keeps objects assigned beforehand. Root() dereferences rootTrans untested, so this must run
// before any motion or arrival test.
void AnimalRun::Awake() {
  if (!rootTrans) rootTrans = &Object();
  if (!rootObject) rootObject = &Object();
}

float AnimalRun::DeltaTime() {
  const auto* e = engine::Engine::Current();
  // Without a running engine the step is 0 and nothing moves.
  return e ? e->clock.DeltaTime() : 0;
}

// At the default speed of 3, a frame of 0.02 s moves 0.06 units.
engine::Vec3 AnimalRun::Translation() { return {0, moveSpeed * DeltaTime(), 0}; }

float AnimalRun::Angle() { return turnSpeed * DeltaTime(); }

void AnimalRun::RunStraightUp() { Root().Translate(Translation(), true); }
// Same step as upwards: it follows the object's own up axis, which the upper semicircle has turned
// to point down.
void AnimalRun::RunStraightDown() { Root().Translate(Translation(), true); }
void AnimalRun::RunUpperCircle() { Root().RotateAround(trackPlanner.UpperPoint, Angle()); }
void AnimalRun::RunDownCircle() { Root().RotateAround(trackPlanner.SecondPoint, Angle()); }

void AnimalRun::SetRunEndPosition(eAnimalRunState state) {
  switch (state) {
    case eAnimalRunState::StraightUp: Root().SetPosition(trackPlanner.StraightUpEndPoint()); break;
    case eAnimalRunState::UpperCircle:
      Root().SetPosition(trackPlanner.UpperCircleEndPoint());
      // A turn of 40 degrees per second steps 0.8 degrees in 0.02 s, so it can pass the end by
      // part of a step. Without resetting the rotation, that error would tilt the next straight.
      Root().SetRotation(TrackPlanner::UpperCircleEndRotation);
      break;
    case eAnimalRunState::StraightDown: Root().SetPosition(trackPlanner.StraightDownEndPoint()); break;
    case eAnimalRunState::DownCircle:
      Root().SetPosition(trackPlanner.DownCircleEndPoint());
      Root().SetRotation(TrackPlanner::DownCircleEndRotation);
      break;
    case eAnimalRunState::None: break;
  }
}

void AnimalRun::JoinUpdates() { updateEntry_ = UpdateSystem::Instance()->Register(this); }

void AnimalRun::MoveOut() {
  // Leaves the loop first, so an object handed to the pool gets no more updates from this
  // registration.
  updateEntry_.Reset();
  if (PoolSystem* pool = PoolSystem::Instance()) pool->Recover(rootObject);
}

void AnimalRun::RunSegment(eAnimalRunState segment) {
  switch (segment) {
    case eAnimalRunState::StraightUp: RunStraightUp(); break;
    case eAnimalRunState::UpperCircle: RunUpperCircle(); break;
    case eAnimalRunState::StraightDown: RunStraightDown(); break;
    case eAnimalRunState::DownCircle: RunDownCircle(); break;
    case eAnimalRunState::None: break;
  }
}

bool AnimalRun::ArrivedAtEndOf(eAnimalRunState segment) const {
  switch (segment) {
    case eAnimalRunState::StraightUp: return ArrivalStraightUpEndPoint();
    case eAnimalRunState::UpperCircle: return ArrivalUpperCircleEndPoint();
    case eAnimalRunState::StraightDown: return ArrivalStraightDownEndPoint();
    case eAnimalRunState::DownCircle: return ArrivalDownCircleEndPoint();
    case eAnimalRunState::None: break;
  }
  return false;
}

}  // namespace game
