#pragma once
// Trigger contacts between box colliders, found once per fixed step; point queries for
// input. Contacts: a pair where at least one collider is a trigger, neither is
// pointer-only, and whose bounds overlap (touching counts); every component of both
// objects hears OnTriggerEnter once when the contact begins and OnTriggerExit when it
// ends.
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
  static void Tell(BoxCollider2D& self, BoxCollider2D& other, bool enter);

  SafeList<BoxCollider2D> colliders_;
  std::vector<Contact> contacts_;
  std::vector<BoxCollider2D*> snapshot_;
};

}  // namespace engine
