/*
 * Copies JSON cells into typed fields and keeps the first type mismatch as a message. Int, Float
 * and Text all fetch through Cell, whose null result means leave the field as it is.
 */
#include "game/tables/ColumnReader.h"

#include <cmath>
#include <limits>

namespace game {

const nlohmann::ordered_json* ColumnReader::Cell(const char* column) {
  // The first error sticks, so later columns cannot overwrite its message.
  if (!error_.empty()) return nullptr;
  auto it = row_.find(column);
  return it == row_.end() || it->is_null() ? nullptr : &*it;
}

void ColumnReader::Fail(const char* column, const char* expected) {
  // The right side is built before error_ is assigned, so this second Cell call still finds the
  // cell; setting error_ earlier would make it return null.
  error_ = table_ + ": row \"" + rowId_ + "\", column \"" + column + "\": expected " + expected + ", found " +
           Cell(column)->dump();
}

void ColumnReader::Int(const char* column, int& out) {
  const auto* cell = Cell(column);
  if (!cell) return;
  if (cell->is_number_integer() && cell->get<long long>() >= std::numeric_limits<int>::min() &&
      cell->get<long long>() <= std::numeric_limits<int>::max()) {
    out = cell->get<int>();
  } else if (cell->is_number_float() && std::floor(cell->get<double>()) == cell->get<double>() &&
             std::fabs(cell->get<double>()) < 2e9) {
    // A float counts when it has no fraction and fits an int: 5.0 gives 5, while 5.5 fails.
    out = static_cast<int>(cell->get<double>());
  } else {
    Fail(column, "a whole number");
  }
}

void ColumnReader::Float(const char* column, float& out) {
  const auto* cell = Cell(column);
  if (!cell) return;
  if (cell->is_number())
    out = cell->get<float>();
  else
    Fail(column, "a number");
}

void ColumnReader::Text(const char* column, std::string& out) {
  const auto* cell = Cell(column);
  if (!cell) return;
  if (cell->is_string())
    out = cell->get<std::string>();
  else
    Fail(column, "a text");
}

}  // namespace game
