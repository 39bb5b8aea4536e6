// Save texts and table files reject bad text cleanly; a save text that reads must write
// back to a text that reads to the same tree.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/save/PlayerData.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Defaults in the same local time the texts are read in, as a new game has them.
  const engine::DateTime created(0, 9 * 3600);
  game::PlayerData tree(created);
  std::string error;
  if (game::ParseSaveText(text, 9 * 3600, tree, error)) {
    game::PlayerData again(created);
    if (!game::ParseSaveText(game::SaveText(tree), 9 * 3600, again, error) || !(again == tree)) __builtin_trap();
  }
  game::BirdTable birds(text, "BirdTable");
  if (birds.Ok())
    for (const std::string& id : birds.GetListID()) birds.Profit(id);
  game::ValueTable values(text, "ValueTable");
  return 0;
}
