#include "game/tables/SmallTables.h"

#include "game/core/Common.h"

namespace game {

engine::Color LevelColorTable::PlaceColor(const std::string& level) const {
  const LevelColorData* row = Find(level);
  return row ? Common::HexToColor(row->PlaceColor) : engine::Color{0, 0, 0, 1};
}

}  // namespace game
