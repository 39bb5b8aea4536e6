#include "game/ui/PopupCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ShareNote.h"
#include "game/ui/UIStation.h"

namespace game {

UIStation* BuildPopupCanvas(engine::SceneObject& parent) {
  engine::SceneObject* root = parent.CreateChild("CanvasPopup");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>()->sortOrder = kPopupCanvasOrder;
  engine::SceneObject* holder = root->CreateChild("Disable");
  holder->AddComponent<engine::RectTransform>()->Stretch();
  holder->SetActive(false);
  // The station finds its holder when it wakes, so it comes after it.
  auto* station = root->AddComponent<UIStation>();
  BuildShareNote(parent);
  return station;
}

}  // namespace game
