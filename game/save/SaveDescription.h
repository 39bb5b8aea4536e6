#pragma once
// The save's description: the table of the player-data root, which holds the tables of
// every record below it (scenes, places, runners' flights, buy states, vectors).
#include "game/save/PlayerData.h"
#include "game/save/SaveTable.h"

namespace game {

const SaveTable<PlayerData>& PlayerDataTable();

}  // namespace game
