#pragma once
// What each eUI value stands for: its popup class and the file name of its template in
// the UI bundle. The file names are fixed here; the classes and their open actions stand
// in a higher tier (game/ui/popups), so they are registered at start-up by the game's
// assembly. A lower tier then queues a popup by its eUI and arguments alone.
#include <optional>
#include <string>
#include <typeindex>

#include "game/ui/UiLineUp.h"
#include "game/ui/eUI.h"

namespace game {

class aUIAttribute {
 public:
  // The template file name of the value's popup; empty for a value without one.
  static std::string GetFileName(eUI ui);
  // The popup class registered for the value, if any.
  static std::optional<std::type_index> GetClassType(eUI ui);
  // The value whose popup class is that one (the lowest when several are), else None.
  static eUI FindByClass(std::type_index classType);
  // The open action queued for the value (nullptr for popups opened directly).
  static PopShowAction GetPopShow(eUI ui);

  // Registers a popup class for its value; a later registration replaces an earlier one.
  static void Register(eUI ui, std::type_index classType, PopShowAction popShow = nullptr);
  static void Unregister(eUI ui);
};

}  // namespace game
