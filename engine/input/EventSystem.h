#pragma once
// Routes pointer and key events. A press goes to the topmost receiver under the pointer:
// UI elements first (canvases from the top), then scene colliders (the one drawn on top).
// Moving the pressed pointer further than the drag threshold begins a drag, and a press
// that became a drag is no longer a click. One pointer at a time: a second finger is
// ignored while the first is down.
#include <vector>
#include "engine/core/CurrentInstance.h"

#include "engine/core/SafeList.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class BoxCollider2D;

enum class PointerAction { Down, Move, Up, Wheel };

class EventSystem : public CurrentInstance<EventSystem> {
 public:
  EventSystem();

  // Queued by the platform; delivered in the platform-events stage.
  void PushPointer(PointerAction action, int pointerId, Vec2 screen);
  void PushBack() { backQueued_ = true; }
  // The mouse wheel turned by notches (up and right positive) with the pointer at screen;
  // it goes to the nearest scroll handler under the pointer.
  void PushWheel(Vec2 screen, Vec2 notches) { queue_.push_back({PointerAction::Wheel, 0, screen, notches}); }
  void Process();
  // Drops what is queued, unheard (the app is in the background).
  void DiscardQueued();

  bool BackKeyDown() const { return backDown_; }
  bool IsPointerDown() const { return pressed_; }
  const PointerEventData& Pointer() const { return data_; }

  // The topmost object under a screen point (UI first), or nullptr.
  SceneObject* Raycast(Vec2 screen);
  // Drag threshold in screen pixels; by default 10 pixels at 1920 pixels of height.
  float DragThreshold() const;
  void SetDragThreshold(float pixels) { threshold_ = pixels; }

  void AddRaycaster(IUiRaycaster& r) { raycasters_.Add(&r); }
  void RemoveRaycaster(IUiRaycaster& r) { raycasters_.Remove(&r); }

  // The first enabled component implementing H on o or its ancestors.
  template <class H>
  static H* FindHandler(SceneObject* o) {
    for (; o; o = o->Parent()) {
      for (size_t i = 0; i < o->ComponentCount(); ++i) {
        Component* c = o->ComponentAt(i);
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) return h;
      }
    }
    return nullptr;
  }
  template <class H>
  static SceneObject* HandlerObject(SceneObject* o) {
    H* h = FindHandler<H>(o);
    return h ? &dynamic_cast<Component*>(h)->Object() : nullptr;
  }

 private:
  struct Event {
    PointerAction action;
    int pointerId;
    Vec2 screen;
    Vec2 notches;  // of a wheel event
  };
  void Down(const Event& e);
  void Move(const Event& e);
  void Up(const Event& e);
  void Wheel(const Event& e);
  void UpdatePosition(Vec2 screen);
  SceneObject* RaycastScene(Vec2 screen);

  std::vector<Event> queue_;
  std::vector<Event> processing_;
  std::vector<IUiRaycaster*> sortedRaycasters_;
  std::vector<BoxCollider2D*> hits_;
  SafeList<IUiRaycaster> raycasters_;
  PointerEventData data_;
  bool pressed_ = false;
  bool backQueued_ = false;
  bool backDown_ = false;
  float threshold_ = -1;
};

}  // namespace engine
