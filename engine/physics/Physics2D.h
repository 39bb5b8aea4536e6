#pragma once
// Trigger contacts between box colliders, found once per fixed step; point queries for
// input. Contacts: a pair where at least one collider is a trigger, neither is
// pointer-only, and whose bounds overlap (touching counts); every component of both
// objects hears OnTriggerEnter once when the contact begins and OnTriggerExit when it
// ends. A step takes each collider's world bounds once and tests only the pairs that can
// meet by those rules (a trigger with any other), in the order of registration.
#include <cstdint>
#include <vector>
#include "engine/core/CurrentInstance.h"

#include "engine/core/SafeList.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {

class Physics2D : public CurrentInstance<Physics2D> {
 public:
  Physics2D();

  void Register(BoxCollider2D& c) { colliders_.Add(&c); }
  void Unregister(BoxCollider2D& c);

  void Step();
  // Active colliders whose bounds contain the point, in registration order.
  void OverlapPoint(Vec2 world, std::vector<BoxCollider2D*>& out) const;
  size_t ColliderCount() const { return colliders_.Size(); }

 private:
  struct Contact {
    BoxCollider2D* a;
    BoxCollider2D* b;
    bool seen;
  };
  // A collider that can take part in a contact this step, with its bounds at the step's start.
  struct Candidate {
    Vec2 min, max;
    BoxCollider2D* collider;
    bool trigger;
  };
  static bool Touch(const Candidate& a, const Candidate& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y;
  }
  static void Tell(BoxCollider2D& self, BoxCollider2D& other, bool enter);
  void TakeCandidates();
  void Meet(const Candidate& first, const Candidate& second);

  SafeList<BoxCollider2D> colliders_;
  std::vector<Contact> contacts_;
  std::vector<Candidate> candidates_;
  std::vector<size_t> triggers_;  // indexes into candidates_
};

}  // namespace engine
