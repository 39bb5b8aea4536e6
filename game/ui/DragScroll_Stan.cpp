#include "game/ui/DragScroll_Stan.h"

#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/ui/Button_Stan.h"

namespace game {
namespace {

// The click a list row hears: its Button_Stan's (which lets go of the pressed look
// first), else a plain button's, on the object under the finger or the nearest one above.
engine::Button* ButtonAt(engine::SceneObject* o) { return engine::EventSystem::FindHandler<engine::Button>(o); }

}  // namespace

void DragScroll_Stan::Start() {
  if (scrollRect) content = scrollRect->content;
}

// The lists live on screen canvases; the world is what the camera shows of them, so the
// threshold means the same distance whatever the screen's shape.
engine::Vec2 DragScroll_Stan::ContentInWorld() const {
  if (!content) return {};
  const engine::Vec2 screen = content->ScreenCenter();
  const engine::RenderSystem* rs = engine::RenderSystem::Current();
  const engine::Vec2i size = rs ? rs->ScreenSize() : engine::Vec2i{1080, 1920};
  if (const engine::Camera* camera = engine::Camera::Main()) return camera->ScreenToWorld(screen, size).XY();
  engine::Camera reference;
  return reference.ScreenToWorld(screen, size).XY();
}

void DragScroll_Stan::OnBeginDrag(engine::PointerEventData& e) {
  if (scrollRect) scrollRect->OnBeginDrag(e);
  currPos = ContentInWorld();
  // The list has not moved yet: what lies under the press is what was pressed.
  engine::EventSystem* input = engine::EventSystem::Current();
  auto* button = dynamic_cast<Button_Stan*>(input ? ButtonAt(input->Raycast(e.pressPosition)) : nullptr);
  pressed_ = button ? engine::Ref<Button_Stan>(*button) : engine::Ref<Button_Stan>();
}

void DragScroll_Stan::OnDrag(engine::PointerEventData& e) {
  if (scrollRect) scrollRect->OnDrag(e);
}

void DragScroll_Stan::OnEndDrag(engine::PointerEventData& e) {
  if (scrollRect) scrollRect->OnEndDrag(e);
  engine::Button* clicked = nullptr;
  if (std::fabs(ContentInWorld().y - currPos.y) < Threshold) {
    clicked = ButtonAt(e.Enter());
    if (clicked) clicked->OnPointerClick(e);
  }
  if (Button_Stan* pressed = pressed_.Get(); pressed && pressed != clicked) pressed->LetGo();
  pressed_ = {};
}

}  // namespace game
