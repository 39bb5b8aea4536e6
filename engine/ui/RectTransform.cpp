/*
 * Turns anchors, pivot and offsets into a rectangle and a matrix, and chains them from the canvas
 * down to the element. Resolve recurses to the top first, then applies LocalRect and LocalMatrix
 * on the way back. Rect, ScreenMatrix and the point tests run it anew per call and cache nothing,
 * so a changed ancestor shows at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Works for any pivot, which is left as it was: the pivot's place between the anchors and its
// offset in LocalRect cancel out.
void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

// Both anchors on one point make the parent's share of the size zero, so size holds whatever the
// parent measures.
void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

// sizeDelta is added to the span between the anchors: in a parent 800 wide, anchors 0 and 1 with a
// sizeDelta of -40 give 760.
Vec2 RectTransform::SizeIn(const RectF& p) const {
  return {p.w * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.h * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

RectF RectTransform::LocalRect(const RectF& parentRect) const {
  const Vec2 s = SizeIn(parentRect);
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::PivotPosition(const RectF& p) const {
  const Vec2 lo{p.x + p.w * anchorMin.x, p.y + p.h * anchorMin.y};
  const Vec2 hi{p.x + p.w * anchorMax.x, p.y + p.h * anchorMax.y};
  return Vec2{Lerp(lo.x, hi.x, pivot.x), Lerp(lo.y, hi.y, pivot.y)} + anchoredPosition;
}

// The translation goes to the pivot, which is the origin of LocalRect, so rotation and scale turn
// about it.
Affine2D RectTransform::LocalMatrix(const RectF& parentRect) const {
  const SceneObject& o = Object();
  return Affine2D::Trs(PivotPosition(parentRect), o.LocalRotation(), {o.LocalScale().x, o.LocalScale().y});
}

Canvas* RectTransform::GetCanvas() const { return Object().GetComponentInParent<Canvas>(); }

namespace {
// The chain from the canvas down to o: the canvas's rectangle and matrix, then each
// element's rectangle within its parent.
void Resolve(const RectTransform& rt, RectF& rect, Affine2D& toScreen) {
  const SceneObject* parent = rt.Object().Parent();
  const Canvas* canvas = rt.Object().GetComponent<Canvas>();
  // The recursion ends here. An element that carries the canvas takes the canvas's rectangle, and
  // its own anchors are not read; with no canvas, the rectangle is empty.
  if (canvas || !parent) {
    const Canvas* c = canvas ? canvas : rt.GetCanvas();
    rect = c ? c->CanvasRect() : RectF{};
    toScreen = c ? c->CanvasToScreen() : Affine2D{};
    return;
  }
  const RectTransform* prt = parent->GetComponent<RectTransform>();
  RectF parentRect;
  Affine2D parentToScreen;
  // A parent without a RectTransform is passed over: the element is laid out in the canvas's
  // rectangle.
  if (prt) {
    Resolve(*prt, parentRect, parentToScreen);
  } else if (const Canvas* c = rt.GetCanvas()) {
    parentRect = c->CanvasRect();
    parentToScreen = c->CanvasToScreen();
  }
  rect = rt.LocalRect(parentRect);
  toScreen = parentToScreen * rt.LocalMatrix(parentRect);
}
}  // namespace

RectF RectTransform::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  const RectTransform* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return prt ? prt->Rect() : RectF{};
}

RectF RectTransform::Rect() const {
  RectF r;
  Affine2D m;
  Resolve(*this, r, m);
  return r;
}

Affine2D RectTransform::ScreenMatrix() const {
  RectF r;
  Affine2D m;
  Resolve(*this, r, m);
  return m;
}

Vec2 RectTransform::ScreenCenter() const {
  RectF r;
  Affine2D m;
  Resolve(*this, r, m);
  return m.Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const { return ScreenMatrix().Inverse().Apply(screen); }

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  RectF r;
  Affine2D m;
  Resolve(*this, r, m);
  // Testing in the element's own space keeps the hit area right when it is rotated or scaled.
  return r.Contains(m.Inverse().Apply(screen));
}

}  // namespace engine
