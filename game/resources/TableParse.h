#pragma once
// Parsing the tables the preload has cached, so that play can read them synchronously.
#include <string>
#include <vector>

#include "engine/sched/Async.h"
#include "game/resources/ResourceStation.h"

namespace game {

// A table whose file the catalog lacks is not asked for again here (that would cost a
// round trip to the catalog on every attempt); its first reader logs it missing.
template <class T>
engine::Async<void> ParseCachedTable(ResourceStation& rs) {
  if (!rs.Cached<std::string>(ResourceStation::Key(eBundle::Table, T::kName), false)) co_return;
  co_await rs.LoadJson<T>();
}

// Every table of the catalog, parsed from the texts just cached: board, bird and HUD code
// reads them synchronously during play (ResourceStation::LoadedTable), so none may wait
// for a first asynchronous request to parse it. A bird bought onto an empty board used
// to find the level colours unparsed and stayed invisible.
template <class... Tables>
engine::Async<void> ParseCachedTables(ResourceStation& rs) {
  std::vector<engine::Async<void>> parses;
  (parses.push_back(ParseCachedTable<Tables>(rs)), ...);
  for (auto& parse : parses) co_await engine::Try(parse);
}

}  // namespace game
