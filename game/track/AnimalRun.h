#pragma once
// The base of everything that travels the loop (the runners and the bonus object): one
// step of motion per frame on the current segment, the arrival tests, and snapping onto a
// segment's end. Subclasses add their speed factors and their segment states.
#include "engine/scene/SceneObject.h"
#include "game/core/UpdateSystem.h"
#include "game/core/iUpdate.h"
#include "game/track/TrackPlanner.h"
#include "game/track/eAnimalRunState.h"

namespace game {

class AnimalRun : public engine::Component, public iUpdate {
 public:
  engine::SceneObject* rootTrans = nullptr;   // all motion moves this object
  engine::SceneObject* rootObject = nullptr;  // what the pool takes back
  float moveSpeed = 3;                        // units per second on the straights
  float turnSpeed = 40;                       // degrees per second on the semicircles
  TrackPlanner trackPlanner;

  bool IsEnable() const override { return Enabled(); }
  bool IsActive() const override { return rootObject && rootObject->ActiveInHierarchy(); }
  // This frame's step along a straight, in the object's own (rotated) frame.
  virtual engine::Vec3 Translation();
  // This frame's turn on a semicircle, in degrees.
  virtual float Angle();
  void UpdateDo() override {}

  virtual void RunStraightUp();
  virtual void RunStraightDown();
  virtual void RunUpperCircle();
  virtual void RunDownCircle();
  // Puts the object exactly on the end of a segment (and turns it at a semicircle's end).
  virtual void SetRunEndPosition(eAnimalRunState state);
  // Leaves the update loop and goes back to the pool.
  virtual void MoveOut();

  bool ArrivalStraightUpEndPoint() const { return trackPlanner.ArrivalStraightUpEndPoint(Root().Position()); }
  bool ArrivalUpperCircleEndPoint() const { return trackPlanner.ArrivalUpperCircleEndPoint(Root().Position()); }
  bool ArrivalStraightDownEndPoint() const { return trackPlanner.ArrivalStraightDownEndPoint(Root().Position()); }
  bool ArrivalDownCircleEndPoint() const { return trackPlanner.ArrivalDownCircleEndPoint(Root().Position()); }

  // The shared step of every segment state: move along the segment, then test arrival.
  void RunSegment(eAnimalRunState segment);
  bool ArrivedAtEndOf(eAnimalRunState segment) const;

 protected:
  void Awake() override;
  engine::SceneObject& Root() const { return *rootTrans; }
  static float DeltaTime();
  // Joins the update loop until MoveOut (or until the object goes).
  void JoinUpdates();

 private:
  UpdateRegistration updateEntry_;
};

}  // namespace game
