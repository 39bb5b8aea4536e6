#pragma once
// The game's part of the harness's state dump, and the world positions its pointer
// commands aim at. Both only read: they never make a service, a save record or anything
// else the game would otherwise make later, so looking never changes the game.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace app {

// Adds the economy, the board, the runners, the bonus object, the spawner, the tips and the
// HUD's texts.
void DumpPlay(nlohmann::json& out);
// The part of it a player looks at (the economy, the tips, the boosts, the videos, the
// bonus object, the track, the board, the buy button), for the balance runs' players: the
// analytics and reminders lists that grow with a long run are left out.
void DumpPlayerView(nlohmann::json& out);
std::optional<engine::Vec3> PlayTarget(const std::string& what, int index);

}  // namespace app
