/*
 * Shows a fixed message with a close button, either opened through PopShow, which waits for the
 * canvas, or by a direct call to Show. Closing by the button plays a click and goes through Hide.
 */
#include "game/ui/popups/PopupNoSpace.h"

#include "engine/ui/Button.h"
#include "game/audio/MusicSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

engine::Async<void> PopupNoSpace::PopShow(PopupArgs) {
  PopupNoSpace* popup = co_await UIStation::Canvas<PopupNoSpace>();
  popup->Show();
}

void PopupNoSpace::Start() {
  if (ButtonX)
    ButtonX->AddListener([this] {
      MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
      Hide();
    });
}

void PopupNoSpace::Show() {
  GUIBase::Show();
  if (group) ShowPopupScale(*group);
}

void PopupNoSpace::Hide() {
  // The queue entry is removed before the base class hides the popup. With the shop open this step
  // is skipped, since that showing did not come from the queue.
  if (!UIStation::IsOpen(eUI::Shop) && UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::NoSpace);
  GUIBase::Hide();
}

std::unique_ptr<engine::SceneObject> BuildPopupNoSpace() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupNoSpace");
  auto* popup = root->AddComponent<PopupNoSpace>();
  engine::SceneObject* group = kit::Panel(*root, {880, 780});
  popup->group = group;
  kit::RibbonTitle(*group, "NoSpace_Title", 640);
  kit::Picture(*group, "ImageBoardFull", "IconBoardFull", {0, 120}, {380, 300});
  kit::Text(*group, "TextMessage", "NoSpace_Message", {0, -170}, {760, 240}, 44);
  popup->ButtonX = kit::CloseButton(*group, "ButtonX");
  return root;
}

}  // namespace game
