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

Physics2D::Physics2D() {
  contacts_.reserve(128);
  candidates_.reserve(128);
  triggers_.reserve(128);
}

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

// Registered colliders are the live ones; pointer-only ones are in no contact. Objects
// are only deleted at the end of the frame, so these pointers stay valid for the step
// even when a handler switches a collider off (the pair loop checks that as it goes).
void Physics2D::TakeCandidates() {
  candidates_.clear();
  triggers_.clear();
  for (BoxCollider2D* c : colliders_.Items()) {
    if (!c || !c->IsActiveAndEnabled() || c->pointerOnly) continue;
    if (c->isTrigger) triggers_.push_back(candidates_.size());
    const Bounds2D b = c->WorldBounds();
    candidates_.push_back({b.Min(), b.Max(), c, c->isTrigger});
  }
}

void Physics2D::Meet(const Candidate& first, const Candidate& second) {
  BoxCollider2D* a = first.collider;
  BoxCollider2D* b = second.collider;
  if (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) return;
  if (&a->Object() == &b->Object()) return;
  auto it = std::find_if(contacts_.begin(), contacts_.end(), [a, b](const Contact& k) { return k.a == a && k.b == b; });
  if (it != contacts_.end()) {
    it->seen = true;
    return;
  }
  contacts_.push_back({a, b, true});
  Tell(*a, *b, true);
  // The handler may have switched either collider off.
  if (b->IsActiveAndEnabled() && a->IsActiveAndEnabled()) Tell(*b, *a, true);
}

// Pairs in the order of registration, (i, j) with i before j, as contacts begin in that
// order: a trigger meets every later collider, any other collider only the later triggers.
// The overlap (touching counts) is tested first, on the bounds alone.
void Physics2D::Step() {
  for (Contact& k : contacts_) k.seen = false;
  TakeCandidates();
  const size_t n = candidates_.size();
  size_t nextTrigger = 0;  // the first of triggers_ after i
  for (size_t i = 0; i < n; ++i) {
    while (nextTrigger < triggers_.size() && triggers_[nextTrigger] <= i) ++nextTrigger;
    const Candidate& a = candidates_[i];
    if (a.trigger) {
      for (size_t j = i + 1; j < n; ++j)
        if (Touch(a, candidates_[j])) Meet(a, candidates_[j]);
    } else {
      for (size_t t = nextTrigger; t < triggers_.size(); ++t)
        if (Touch(a, candidates_[triggers_[t]])) Meet(a, candidates_[triggers_[t]]);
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
