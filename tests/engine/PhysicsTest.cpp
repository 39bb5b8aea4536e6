/*
 * Checks when two boxes count as overlapping, and how colliders turn that into enter and exit
 * callbacks or point hits. The first test calls the overlap rule directly. The others build a
 * scene through the engine fixture, place objects and then read a probe's counters, a collider's
 * bounds or the list a point query filled. Contact counts are read only after ticks, because
 * moving an object does not report anything by itself in these tests.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

using engine::Bounds2D;

struct OverlapCase {
  const char* what;
  Bounds2D b;
  bool overlaps;
};

TEST(OverlapRule, TouchingEdgesCountAsOverlap) {
  const Bounds2D area{{0, 0}, {1, 1}};  // from (-1,-1) to (1,1)
  // A box is a centre and half sizes: {{2, 0}, {1, 1}} spans x 1 to 3 and shares x = 1 with the
  // area, while a centre at 2.001 starts at 1.001 and misses it.
  const OverlapCase cases[] = {
      {"inside", {{0.2f, 0.2f}, {0.1f, 0.1f}}, true},
      {"sharing the right edge", {{2, 0}, {1, 1}}, true},
      {"sharing the top edge", {{0, 2}, {1, 1}}, true},
      {"touching at a corner", {{2, 2}, {1, 1}}, true},
      {"just right of the area", {{2.001f, 0}, {1, 1}}, false},
      {"entirely to the right", {{5, 0}, {1, 1}}, false},
      {"below", {{0, -3}, {1, 1}}, false},
      {"containing the area", {{0, 0}, {5, 5}}, true},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(engine::Overlaps(area, c.b), c.overlaps) << c.what;
    // The rule must not depend on argument order; the containing case differs most when swapped,
    // since one box then lies wholly inside the other.
    EXPECT_EQ(engine::Overlaps(c.b, area), c.overlaps) << c.what << " (swapped)";
  }
}

class ContactProbe : public engine::Component {
 public:
  int enters = 0, exits = 0;
  // The other collider is ignored, so the counters are totals over whatever this object met.
  void OnTriggerEnter(engine::BoxCollider2D&) override { ++enters; }
  void OnTriggerExit(engine::BoxCollider2D&) override { ++exits; }
};

class PhysicsTest : public testing_support::EngineFixture {};

TEST_F(PhysicsTest, TriggerEnterIsReportedOnceToBothObjectsAndExitWhenApart) {
  engine::Scene& s = NewScene();
  engine::SceneObject* runner = s.CreateRoot("Runner");
  runner->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
  auto* runnerProbe = runner->AddComponent<ContactProbe>();
  engine::SceneObject* goal = s.CreateRoot("SpriteGoal");
  goal->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
  auto* goalProbe = goal->AddComponent<ContactProbe>();
  // Size is a full width, so the goal spans x 2.5 to 3.5 and the runner at the origin ends at 0.5.
  goal->SetPosition({3, 0, 0});
  Tick(3);
  EXPECT_EQ(runnerProbe->enters, 0);
  runner->SetPosition({2, 0, 0});  // edges touch
  // The contact is held over several ticks, yet the count must stay at 1.
  Tick(3);
  EXPECT_EQ(runnerProbe->enters, 1);
  EXPECT_EQ(goalProbe->enters, 1);
  runner->SetPosition({-3, 0, 0});
  Tick(3);
  EXPECT_EQ(runnerProbe->exits, 1);
  // Meeting again after an exit is a new contact, hence the second enter.
  runner->SetPosition({3, 0, 0});
  Tick(3);
  EXPECT_EQ(runnerProbe->enters, 2);
}

TEST_F(PhysicsTest, ContactsWaitForAFixedStep) {
  engine::Scene& s = NewScene();
  engine::SceneObject* a = s.CreateRoot("A");
  a->AddComponent<engine::BoxCollider2D>();
  auto* probe = a->AddComponent<ContactProbe>();
  s.CreateRoot("B")->AddComponent<engine::BoxCollider2D>();
  E().Tick(0.01);  // half a fixed step: no contact yet
  EXPECT_EQ(probe->enters, 0);
  // Time left over from the first tick has to carry on, or two halves would never make a step.
  E().Tick(0.01);
  EXPECT_EQ(probe->enters, 1);
}

TEST_F(PhysicsTest, BoundsFollowScaleAndRotation) {
  engine::SceneObject* o = NewScene().CreateRoot("O");
  auto* c = o->AddComponent<engine::BoxCollider2D>();
  c->size = {2, 1};
  c->offset = {1, 0};
  o->SetLocalScale({2, 2, 1});
  o->SetLocalRotation(90);
  // The offset (1, 0) scales to (2, 0) and turns to (0, 2). The 2 x 1 size scales to 4 x 2, and
  // the quarter turn swaps its half sizes from (2, 1) to (1, 2).
  const Bounds2D b = c->WorldBounds();
  EXPECT_NEAR(b.center.x, 0, 1e-4);
  EXPECT_NEAR(b.center.y, 2, 1e-4);
  EXPECT_NEAR(b.extents.x, 1, 1e-4);
  EXPECT_NEAR(b.extents.y, 2, 1e-4);
}

TEST_F(PhysicsTest, DisabledCollidersAreNotFoundAtAPoint) {
  engine::SceneObject* o = NewScene().CreateRoot("O");
  auto* c = o->AddComponent<engine::BoxCollider2D>();
  std::vector<engine::BoxCollider2D*> hits;
  E().physics.OverlapPoint({0.5f, 0.5f}, hits);
  EXPECT_EQ(hits.size(), 1u);
  c->SetEnabled(false);
  // Emptied by hand, so the check holds whether the query clears the list or appends to it.
  hits.clear();
  E().physics.OverlapPoint({0.5f, 0.5f}, hits);
  EXPECT_TRUE(hits.empty());
}

// A tap area larger than the object's trigger: taps find it, the goal never hears of it.
TEST_F(PhysicsTest, APointerOnlyColliderIsFoundAtAPointButMakesNoContact) {
  engine::Scene& s = NewScene();
  engine::SceneObject* runner = s.CreateRoot("Runner");
  auto* tapArea = runner->AddComponent<engine::BoxCollider2D>();
  tapArea->size = {4, 4};
  tapArea->pointerOnly = true;
  auto* runnerProbe = runner->AddComponent<ContactProbe>();
  engine::SceneObject* goal = s.CreateRoot("SpriteGoal");
  goal->AddComponent<engine::BoxCollider2D>();
  auto* goalProbe = goal->AddComponent<ContactProbe>();
  goal->SetPosition({1.5f, 0, 0});  // inside the tap area
  Tick(3);
  EXPECT_EQ(runnerProbe->enters, 0);
  EXPECT_EQ(goalProbe->enters, 0);
  std::vector<engine::BoxCollider2D*> hits;
  // The tap area reaches 2 units each way, so it holds this point near its corner, on the far side
  // from the goal.
  E().physics.OverlapPoint({-1.8f, 1.8f}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], tapArea);
}

}  // namespace
