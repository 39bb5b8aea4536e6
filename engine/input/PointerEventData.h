#pragma once
// One pointer's state as handlers see it. Screen positions are pixels from the top-left;
// worldPosition is the position under the main camera.
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
  Vec2 scrollDelta;  // of a wheel event: notches, up and right positive
  Vec3 worldPosition;
  Vec3 pressWorldPosition;
  bool dragging = false;
  bool eligibleForClick = false;
  ObjectRef pointerEnter;  // the object under the pointer at this event
  ObjectRef pointerPress;  // the object that took the press
  ObjectRef pointerDrag;   // the object that takes the drag

  SceneObject* Enter() const { return SceneObject::Resolve(pointerEnter); }
  SceneObject* Press() const { return SceneObject::Resolve(pointerPress); }
  SceneObject* Drag() const { return SceneObject::Resolve(pointerDrag); }
};

// Handlers are implemented by components; an event goes to the first component with the
// handler on the object under the pointer or on its nearest ancestor.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// The mouse wheel over the object.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

// Canvases answer which UI element is under a screen point.
class IUiRaycaster {
 public:
  virtual ~IUiRaycaster() = default;
  virtual int RaycastOrder() const = 0;  // higher answers first
  virtual SceneObject* RaycastUi(Vec2 screen) = 0;
};

}  // namespace engine
