#include "game/ui/popups/Popups.h"

#include "engine/scene/TemplateRegistry.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/aUIAttribute.h"
#include "game/ui/popups/PopupLevelUp.h"
#include "game/ui/popups/PopupLoading.h"
#include "game/ui/popups/PopupNoSpace.h"
#include "game/ui/popups/PopupQuit.h"

namespace game {

void RegisterPopups(engine::TemplateRegistry& templates) {
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupQuit"), BuildPopupQuit);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupNoSpace"), BuildPopupNoSpace);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupLoading"), BuildPopupLoading);
  templates.Register(ResourceStation::Key(eBundle::UI, "PopupLevelUp"), BuildPopupLevelUp);
  aUIAttribute::Register(eUI::Quit, typeid(PopupQuit));
  aUIAttribute::Register(eUI::NoSpace, typeid(PopupNoSpace), &PopupNoSpace::PopShow);
  aUIAttribute::Register(eUI::Loading, typeid(PopupLoading));
  aUIAttribute::Register(eUI::LevelUp, typeid(PopupLevelUp), &PopupLevelUp::PopShow);
}

}  // namespace game
