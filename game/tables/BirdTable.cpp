/*
 * Answers the bird and shop queries that go beyond fetching one column: text turned into BigFloat,
 * and scans by stage or level that walk ListID.
 */
#include "game/tables/BirdTable.h"

namespace game {

BigFloat BirdTable::Profit(const std::string& id) const {
  BigFloat value;
  const BirdData* row = Find(id);
  if (row) BigFloat::TryParse(row->Profit, value);
  return value;
}

std::optional<std::string> BirdTable::LevelToID(int stage, int level) const {
  for (const std::string& id : ListID) {
    // The lookup cannot throw: Parse lists an ID only once its row is stored, and Fail clears
    // both.
    const BirdData& row = TableData.at(id);
    if (row.Stage == stage && row.Level == level) return id;
  }
  return std::nullopt;
}

std::vector<std::string> BirdTable::GetStageBirdList(int stage) const {
  std::vector<std::string> out;
  for (const std::string& id : ListID)
    if (TableData.at(id).Stage == stage) out.push_back(id);
  return out;
}

BigFloat ShopTable::Cost(const std::string& id) const {
  const ShopData* row = Find(id);
  return row ? BigFloat(row->Cost) : BigFloat();
}

}  // namespace game
