/*
 * Moves content->anchoredPosition from four sides: drag, wheel, direct calls and the per-frame
 * Advance. A drag places the content from its starting point while Advance measures the speed;
 * after release Advance springs an overshoot back or lets the speed run out. ScrollRange and
 * Overshoot define the limits they share. The list must be enabled while an AnimationStage is
 * current to be added to it for Advance.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollList::OnEnable() {
  if (AnimationStage* stage = AnimationStage::Current()) stage->Add(*this);
}

void ScrollList::OnDisable() {
  if (AnimationStage* stage = AnimationStage::Current()) stage->Remove(*this);
  // Clears the drag, so a list disabled under a finger does not come back still held or gliding.
  dragging_ = false;
  velocity_ = {};
}

// Screen y runs down and canvas y up, hence the sign: at a scale factor of 2, (100, 60) becomes
// (50, -30). The origin is not moved, so use the results for differences.
Vec2 ScrollList::PointerInCanvas(Vec2 screen) const {
  const Canvas* canvas = Object().GetComponentInParent<Canvas>();
  const float k = canvas ? canvas->ScaleFactor() : 1.0f;
  return {screen.x / k, -screen.y / k};
}

Vec2 ScrollList::ScrollRange() const {
  const RectTransform* view = Object().GetComponent<RectTransform>();
  if (!content || !view) return {};
  const Vec2 v = view->Size(), c = content->Size();
  // Content of 900 in a view of 600 can travel 300; content that fits gets 0 and rests at its
  // start.
  return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

// How far a content position lies outside the range it may rest in (content anchored at
// the top-left: y from 0 to range.y, x from -range.x to 0).
Vec2 ScrollList::Overshoot(Vec2 p) const {
  const Vec2 range = ScrollRange();
  Vec2 o;
  if (vertical) o.y = p.y < 0 ? p.y : p.y > range.y ? p.y - range.y : 0;
  if (horizontal) o.x = p.x > 0 ? p.x : p.x < -range.x ? p.x + range.x : 0;
  return o;
}

void ScrollList::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {};
  dragStartContent = content->anchoredPosition;
  // From where the finger went down, so the list moves with it from the first pixel.
  dragStartPointer = PointerInCanvas(e.pressPosition);
  lastPosition = content->anchoredPosition;
}

void ScrollList::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  const Vec2 delta = PointerInCanvas(e.position) - dragStartPointer;
  Vec2 p = content->anchoredPosition;
  // Measured from the start of the drag, not from the last position, so the rubber band's damping
  // does not build up from event to event.
  if (vertical) p.y = dragStartContent.y + delta.y;
  if (horizontal) p.x = dragStartContent.x + delta.x;
  // Past an end the content follows at a falling rate (a rubber band).
  const Vec2 over = Overshoot(p);
  const RectTransform* view = Object().GetComponent<RectTransform>();
  const Vec2 size = view ? view->Size() : Vec2{1, 1};
  const auto rubber = [](float o, float s) {
    // The result stays below s however far the finger goes: in a view of 500, an overshoot of 100
    // becomes about 50. The sign is put back because the curve works on the absolute value.
    return s > 0 ? (1 - 1 / (std::fabs(o) * 0.55f / s + 1)) * s * (o < 0 ? -1 : 1) : 0;
  };
  if (over.y != 0) p.y = p.y - over.y + rubber(over.y, size.y);
  if (over.x != 0) p.x = p.x - over.x + rubber(over.x, size.x);
  content->anchoredPosition = p;
}

void ScrollList::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollList::BringIntoView(const RectTransform& child) {
  const RectTransform* view = Object().GetComponent<RectTransform>();
  if (!content || !view) return;
  // Both centres are compared in the list's own space, so the canvas scale drops out. A row 200
  // below the middle gives off.y = -200, which raises p.y by 200 before the clamp.
  const Vec2 off = view->ScreenToLocal(child.ScreenCenter()) - view->ScreenToLocal(view->ScreenCenter());
  const Vec2 range = ScrollRange();
  velocity_ = {};
  Vec2 p = content->anchoredPosition;
  if (vertical) p.y = std::clamp(p.y - off.y, 0.0f, range.y);
  if (horizontal) p.x = std::clamp(p.x - off.x, -range.x, 0.0f);
  content->anchoredPosition = p;
}

void ScrollList::OnScroll(PointerEventData& e) {
  if (dragging_ || !content) return;
  const Vec2 range = ScrollRange();
  velocity_ = {};
  Vec2 p = content->anchoredPosition;
  // The wheel turned up shows what lies above: the content moves down.
  if (vertical) p.y = std::clamp(p.y - e.scrollDelta.y * wheelStep, 0.0f, range.y);
  if (horizontal) p.x = std::clamp(p.x + e.scrollDelta.x * wheelStep, -range.x, 0.0f);
  content->anchoredPosition = p;
}

// Takes the second, unscaled time, so scrolling goes on when game time is slowed or stopped.
void ScrollList::Advance(float, float dt) {
  if (!content || dt <= 0) return;
  Vec2 p = content->anchoredPosition;
  if (dragging_) {
    const Vec2 v = (p - lastPosition) / dt;
    // Blends towards the newest speed, about 16 % of the way in a 16 ms frame, so one uneven frame
    // does not decide the glide. A finger held still lets the speed fade before release.
    velocity_ = Lerp(Vec3{velocity_.x, velocity_.y, 0}, Vec3{v.x, v.y, 0}, std::min(1.0f, dt * 10)).XY();
    lastPosition = p;
    return;
  }
  const Vec2 over = Overshoot(p);
  if (over.x != 0 || over.y != 0) {
    // Spring back over about `elasticity` seconds.
    const float k = std::min(1.0f, dt / std::max(0.01f, elasticity));
    // With an elasticity of 0.1, a 16 ms frame takes back about 16 % of the overshoot; k is capped
    // at 1 for long frames.
    p = p - over * k;
    if (std::fabs(over.x) < 0.5f && std::fabs(over.y) < 0.5f) p = p - over;
    velocity_ = {};
  } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
    // The power of dt makes the slowdown independent of frame rate: two frames of half a second
    // multiply to the same factor as one of a second.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    if (velocity_.Length() < 1) velocity_ = {};
    p = p + velocity_ * dt;
  }
  content->anchoredPosition = p;
  lastPosition = p;
}

float ScrollList::VerticalNormalizedPosition() const {
  const float range = ScrollRange().y;
  // Position 75 in a range of 300 gives 0.75. With nothing to scroll the list counts as being at
  // the top.
  return range > 0 && content ? 1 - std::clamp(content->anchoredPosition.y / range, 0.0f, 1.0f) : 1;
}

void ScrollList::SetVerticalNormalizedPosition(float value) {
  if (!content) return;
  content->anchoredPosition.y = (1 - std::clamp(value, 0.0f, 1.0f)) * ScrollRange().y;
  velocity_ = {};
}

}  // namespace engine
