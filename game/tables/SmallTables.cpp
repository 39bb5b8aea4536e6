/*
 * Turns a level's hex text into a colour and picks the ink for its number by contrast.
 */
#include "game/tables/SmallTables.h"

#include "engine/core/ColorContrast.h"
#include "game/core/Common.h"

namespace game {

engine::Color LevelColorTable::PlaceColor(const std::string& level) const {
  const LevelColorData* row = Find(level);
  return row ? Common::HexToColor(row->PlaceColor) : engine::Color{0, 0, 0, 1};
}

engine::Color LevelColorTable::DigitColor(const std::string& level) const { return DigitColorOn(PlaceColor(level)); }

engine::Color LevelColorTable::DigitColorOn(engine::Color background) {
  // A tie goes to the dark ink. On the black of an unknown level the light ink wins.
  return engine::ContrastRatio(background, LEVEL_DIGIT_DARK) >= engine::ContrastRatio(background, LEVEL_DIGIT_LIGHT)
             ? LEVEL_DIGIT_DARK
             : LEVEL_DIGIT_LIGHT;
}

}  // namespace game
