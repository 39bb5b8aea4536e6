// A pasted save code is read or refused cleanly, and never changes the tree unless it
// reads whole; any text made into a code reads back exactly as the text itself reads.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/save/PlayerData.h"
#include "game/save/SaveCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const engine::DateTime created(0, 9 * 3600);
  const game::PlayerData fresh(created);
  game::PlayerData tree(created);
  const game::SaveCodeRead pasted = game::SaveCode::Read(text, 9 * 3600, tree);
  if (!pasted.Ok() && !(tree == fresh)) __builtin_trap();

  game::PlayerData direct(created), carried(created);
  std::string error;
  const bool reads = game::ParseSaveText(text, 9 * 3600, direct, error);
  const game::SaveCodeRead read = game::SaveCode::Read(game::SaveCode::Make(text), 9 * 3600, carried);
  if (read.Ok() != reads || (reads && !(carried == direct))) __builtin_trap();
  return 0;
}
