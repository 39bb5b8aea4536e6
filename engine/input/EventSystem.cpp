/*
 * Turns queued pointer events into handler calls on scene objects. Process takes the queue once
 * per call and sends each event to Down, Move, Up or Wheel, which find the target through Raycast:
 * UI first, then the scene's colliders. One press is followed at a time, and data_ carries its
 * state from Down through Move to Up: the pointer, the press and drag targets, and whether a click
 * is still possible.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/InsertionSort.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"

namespace engine {
namespace {

struct RenderKey {
  // The low defaults put an object without a renderer or sorting group beneath those on ordinary
  // layers.
  int layer = -1000000, order = -1000000;
  float z = 0;
  int id = 0;
  bool Above(const RenderKey& o) const {
    if (layer != o.layer) return layer > o.layer;
    if (order != o.order) return order > o.order;
    if (z != o.z) return z < o.z;  // nearer the camera
    // The last tie-break: the higher instance id wins, so the choice doesn't depend on the order
    // of the hits.
    return id > o.id;
  }
};

RenderKey KeyOf(const SceneObject& o) {
  RenderKey k;
  k.id = o.InstanceId();
  k.z = o.Position().z;
  const Renderer* r = o.GetComponent<Renderer>();
  if (!r) r = o.GetComponentInChildren<Renderer>();
  if (r) k.layer = r->sortingLayer, k.order = r->orderInLayer;
  // A sorting group overrides the renderer's layer and order, while z and id remain the object's
  // own.
  if (const SortingGroup* g = o.GetComponentInParent<SortingGroup>())
    k.layer = g->sortingLayer, k.order = g->orderInLayer;
  return k;
}
}  // namespace

EventSystem::EventSystem() {
  queue_.reserve(32);
  processing_.reserve(32);
}
float EventSystem::DragThreshold() const {
  // A negative threshold_ means none was set: the distance then scales with screen height, 10
  // pixels at 1920 and 5 at 960.
  if (threshold_ >= 0) return threshold_;
  const RenderSystem* rs = RenderSystem::Current();
  const float h = rs ? float(rs->ScreenSize().y) : 1920.0f;
  return 10.0f * h / 1920.0f;
}

void EventSystem::PushPointer(PointerAction action, int pointerId, Vec2 screen) {
  queue_.push_back({action, pointerId, screen, {}});
}

void EventSystem::Process() {
  // A queued back press is reported for one Process call, then cleared by the next unless another
  // was queued.
  backDown_ = backQueued_;
  backQueued_ = false;
  // Events pushed by a handler land in the other vector: they wait for the next call and can't
  // disturb this loop. Swapping also keeps both buffers' storage.
  processing_.swap(queue_);
  for (const Event& e : processing_) {
    switch (e.action) {
      case PointerAction::Down: Down(e); break;
      case PointerAction::Move: Move(e); break;
      case PointerAction::Up: Up(e); break;
      case PointerAction::Wheel: Wheel(e); break;
    }
  }
  processing_.clear();
}

void EventSystem::Wheel(const Event& e) {
  if (IScrollHandler* h = FindHandler<IScrollHandler>(Raycast(e.screen))) {
    // A copy, so that scrolling during a press leaves the position and delta of that press alone.
    PointerEventData data = data_;
    data.position = e.screen;
    data.scrollDelta = e.notches;
    h->OnScroll(data);
  }
}

void EventSystem::DiscardQueued() {
  queue_.clear();
  backQueued_ = false;
}

SceneObject* EventSystem::RaycastScene(Vec2 screen) {
  RenderSystem* rs = RenderSystem::Current();
  Physics2D* physics = Physics2D::Current();
  Camera* cam = Camera::Main();
  if (!rs || !physics || !cam) return nullptr;
  hits_.clear();
  physics->OverlapPoint(cam->ScreenToWorld(screen, rs->ScreenSize()).XY(), hits_);
  SceneObject* best = nullptr;
  RenderKey bestKey;
  for (BoxCollider2D* c : hits_) {
    const RenderKey k = KeyOf(c->Object());
    if (!best || k.Above(bestKey)) best = &c->Object(), bestKey = k;
  }
  return best;
}

SceneObject* EventSystem::Raycast(Vec2 screen) {
  sortedRaycasters_.assign(raycasters_.Items().begin(), raycasters_.Items().end());
  // The list holds null where a raycaster was removed during a walk.
  std::erase(sortedRaycasters_, nullptr);
  // Highest order first; the sort is stable, so raycasters of equal order keep their registration
  // order.
  InsertionSort(sortedRaycasters_,
                [](IUiRaycaster* a, IUiRaycaster* b) { return a->RaycastOrder() > b->RaycastOrder(); });
  for (IUiRaycaster* r : sortedRaycasters_)
    if (SceneObject* hit = r->RaycastUi(screen)) return hit;
  return RaycastScene(screen);
}

void EventSystem::UpdatePosition(Vec2 screen) {
  // Must come before position is overwritten, as it measures the step from the previous event.
  data_.delta = screen - data_.position;
  data_.position = screen;
  const RenderSystem* rs = RenderSystem::Current();
  if (Camera* cam = Camera::Main(); cam && rs) data_.worldPosition = cam->ScreenToWorld(screen, rs->ScreenSize());
}

void EventSystem::Down(const Event& e) {
  // A second finger is ignored until the first is released.
  if (pressed_) return;
  data_ = PointerEventData{};
  data_.pointerId = e.pointerId;
  data_.position = e.screen;
  UpdatePosition(e.screen);
  data_.delta = {};
  data_.pressPosition = e.screen;
  data_.pressWorldPosition = data_.worldPosition;
  data_.eligibleForClick = true;
  pressed_ = true;
  SceneObject* hit = Raycast(e.screen);
  data_.pointerEnter = hit ? hit->Ref() : ObjectRef{};
  SceneObject* pressObject = HandlerObject<IPointerDownHandler>(hit);
  // Without a press handler the click handler's object becomes the press target, as Up clicks only
  // when the object under the release is that same target.
  if (!pressObject) pressObject = HandlerObject<IPointerClickHandler>(hit);
  SceneObject* dragObject = HandlerObject<IDragHandler>(hit);
  if (!dragObject) dragObject = HandlerObject<IBeginDragHandler>(hit);
  data_.pointerPress = pressObject ? pressObject->Ref() : ObjectRef{};
  data_.pointerDrag = dragObject ? dragObject->Ref() : ObjectRef{};
  if (auto* h = FindHandler<IPointerDownHandler>(hit)) h->OnPointerDown(data_);
}

void EventSystem::Move(const Event& e) {
  if (!pressed_ || e.pointerId != data_.pointerId) return;
  UpdatePosition(e.screen);
  SceneObject* drag = data_.Drag();
  // Measured from the press point, not the last event, so slow movement adds up; reaching the
  // threshold exactly is enough. From then on this press can no longer click.
  if (!data_.dragging && drag && (e.screen - data_.pressPosition).Length() >= DragThreshold()) {
    data_.dragging = true;
    data_.eligibleForClick = false;
    if (SceneObject* press = data_.Press(); press && press != drag) {
      // The drag belongs to someone else (a list under a button): the button lets go.
      if (auto* up = FindHandler<IPointerUpHandler>(press)) up->OnPointerUp(data_);
      data_.pointerPress = {};
    }
    if (auto* h = FindHandler<IBeginDragHandler>(drag)) h->OnBeginDrag(data_);
  }
  if (data_.dragging && (data_.delta.x != 0 || data_.delta.y != 0)) {
    // Looked up again, since OnBeginDrag may have run since the first lookup.
    if (SceneObject* d = data_.Drag())
      if (auto* h = FindHandler<IDragHandler>(d)) h->OnDrag(data_);
  }
}

void EventSystem::Up(const Event& e) {
  if (!pressed_ || e.pointerId != data_.pointerId) return;
  // The release may be farther along than the last move, so its travel is handled first and can
  // still turn the press into a drag. Move needs pressed_ to be true, hence the order.
  Move({PointerAction::Move, e.pointerId, e.screen});
  pressed_ = false;
  SceneObject* hit = Raycast(e.screen);
  data_.pointerEnter = hit ? hit->Ref() : ObjectRef{};
  SceneObject* press = data_.Press();
  if (press)
    if (auto* up = FindHandler<IPointerUpHandler>(press)) up->OnPointerUp(data_);
  // Read again because OnPointerUp has just run and may have changed what the press target is.
  press = data_.Press();
  SceneObject* clickObject = HandlerObject<IPointerClickHandler>(hit);
  if (data_.eligibleForClick && press && clickObject == press)
    if (auto* c = FindHandler<IPointerClickHandler>(clickObject)) c->OnPointerClick(data_);
  if (data_.dragging)
    if (SceneObject* d = data_.Drag())
      if (auto* h = FindHandler<IEndDragHandler>(d)) h->OnEndDrag(data_);
  data_.dragging = false;
  data_.eligibleForClick = false;
}

}  // namespace engine
