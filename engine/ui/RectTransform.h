#pragma once
// The rectangle of a UI element inside its parent's rectangle, in canvas units (the
// reference resolution). Anchors are fractions of the parent; the pivot is a fraction of
// the element; the object's local scale and rotation apply about the pivot.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // Fills the parent.
  void Stretch();
  void Place(Vec2 anchor, Vec2 position, Vec2 size);

  Vec2 SizeIn(const RectF& parentRect) const;
  // The element's rectangle in its own space (the pivot at the origin).
  RectF LocalRect(const RectF& parentRect) const;
  Vec2 PivotPosition(const RectF& parentRect) const;
  Affine2D LocalMatrix(const RectF& parentRect) const;

  // Walks up to the canvas: the rectangle of the parent, this element's own rectangle,
  // and the mapping of its own space to screen pixels.
  RectF ParentRect() const;
  RectF Rect() const;
  Vec2 Size() const {
    const RectF r = Rect();
    return {r.w, r.h};
  }
  Affine2D ScreenMatrix() const;
  Vec2 ScreenCenter() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // A screen point in this element's own space.
  Vec2 ScreenToLocal(Vec2 screen) const;
  Canvas* GetCanvas() const;
};

}  // namespace engine
