#pragma once
// Registers the popups' templates (their builders, keyed as the UI bundle's files name
// them) and their classes and open actions with the station's table, so any tier can
// queue a popup by its eUI.
namespace engine {
class TemplateRegistry;
}

namespace game {

void RegisterPopups(engine::TemplateRegistry& templates);

}  // namespace game
