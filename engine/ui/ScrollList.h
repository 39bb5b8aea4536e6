#pragma once
// A scrolling list: dragging moves the content rectangle within the list's rectangle (the
// viewport), with a rubber band past the ends, inertia after release and a spring back.
// The content is expected to be anchored at the top (vertical) or left (horizontal).
#include "engine/anim/AnimationStage.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class ScrollList : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IAnimated {
 public:
  RectTransform* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  bool clip = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float elasticity = 0.1f;          // spring-back time
  float wheelStep = 150;            // content units a wheel notch moves

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  // The wheel moves the content by notches, within its ends (not while a finger drags).
  void OnScroll(PointerEventData& e) override;
  void Advance(float deltaTime, float unscaledDeltaTime) override;

  bool IsDragging() const { return dragging_; }
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  // 1 at the top (or left), 0 at the bottom (or right).
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  // Moves the content (within its ends) so that the middle of child, a rectangle inside
  // it, is as near the middle of the list as it goes: a row the list had scrolled away.
  void BringIntoView(const RectTransform& child);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 PointerInCanvas(Vec2 screen) const;
  Vec2 Overshoot(Vec2 position) const;
  Vec2 ScrollRange() const;

  bool dragging_ = false;
  Vec2 dragStartContent, dragStartPointer, lastPosition, velocity_;
};

}  // namespace engine
