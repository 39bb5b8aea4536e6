#pragma once
// Sits on a row of a scrolling list and hands the row's drags to the list, so a finger
// that lands on a button can still scroll. A drag that moved the list by less than
// Threshold (world units) was a tap that wobbled: the button under the finger where it
// ended is clicked.
#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
class ScrollList;
}  // namespace engine

namespace game {

class Button_Stan;

class DragScroll_Stan : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  engine::ScrollList* scrollRect = nullptr;  // set by the template
  engine::RectTransform* content = nullptr;  // the list's, taken when the row starts
  float Threshold = 0.5f;
  engine::Vec2 currPos;  // where the content stood in the world when the drag began

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  engine::Vec2 ContentInWorld() const;
  // The button pressed when the drag began, so that a drag that scrolled lets go of it.
  engine::Ref<Button_Stan> pressed_;
};

}  // namespace game
