#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine {
Bounds2D BoxCollider2D::WorldBounds() const {
  const Affine2D m = Object().WorldMatrix();
  const Vec2 c = m.Apply(offset);
  // Extents of the rotated, scaled box along the world axes.
  const Vec2 hx = m.ApplyVector({size.x * 0.5f, 0});
  const Vec2 hy = m.ApplyVector({0, size.y * 0.5f});
  return {c, {std::fabs(hx.x) + std::fabs(hy.x), std::fabs(hx.y) + std::fabs(hy.y)}};
}

void BoxCollider2D::OnEnable() {
  if (Physics2D* p = Physics2D::Current()) p->Register(*this);
}

void BoxCollider2D::OnDisable() {
  if (Physics2D* p = Physics2D::Current()) p->Unregister(*this);
}

Physics2D::Physics2D() { contacts_.reserve(128); }

void Physics2D::Unregister(BoxCollider2D& c) {
  colliders_.Remove(&c);
  // A collider that goes away ends its contacts silently, as a destroyed object would.
  for (Contact& k : contacts_)
    if (k.a == &c || k.b == &c) k.a = k.b = nullptr;
}

void Physics2D::Tell(BoxCollider2D& self, BoxCollider2D& other, bool enter) {
  SceneObject& o = self.Object();
  for (size_t i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    if (enter)
      c->OnTriggerEnter(other);
    else
      c->OnTriggerExit(other);
  }
}

void Physics2D::Step() {
  for (Contact& k : contacts_) k.seen = false;
  // Handlers may switch colliders on or off; objects are only deleted at the end of the
  // frame, so the pointers of this snapshot stay valid for the whole step.
  snapshot_.assign(colliders_.Items().begin(), colliders_.Items().end());
  const auto& list = snapshot_;
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      BoxCollider2D* a = list[i];
      BoxCollider2D* b = list[j];
      if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
      if (!a->isTrigger && !b->isTrigger) continue;
      if (a->pointerOnly || b->pointerOnly) continue;
      if (&a->Object() == &b->Object()) continue;
      if (!Overlaps(a->WorldBounds(), b->WorldBounds())) continue;
      auto it =
          std::find_if(contacts_.begin(), contacts_.end(), [a, b](const Contact& k) { return k.a == a && k.b == b; });
      if (it != contacts_.end()) {
        it->seen = true;
        continue;
      }
      contacts_.push_back({a, b, true});
      Tell(*a, *b, true);
      // The handler may have switched either collider off.
      if (b->IsActiveAndEnabled() && a->IsActiveAndEnabled()) Tell(*b, *a, true);
    }
  }
  for (size_t k = 0; k < contacts_.size(); ++k) {
    Contact c = contacts_[k];
    if (c.seen || !c.a || !c.b) continue;
    contacts_[k].a = nullptr;
    Tell(*c.a, *c.b, false);
    Tell(*c.b, *c.a, false);
  }
  std::erase_if(contacts_, [](const Contact& k) { return !k.a || !k.b; });
}

void Physics2D::OverlapPoint(Vec2 world, std::vector<BoxCollider2D*>& out) const {
  for (BoxCollider2D* c : colliders_.Items())
    if (c && c->IsActiveAndEnabled() && c->WorldBounds().Contains(world)) out.push_back(c);
}

}  // namespace engine
