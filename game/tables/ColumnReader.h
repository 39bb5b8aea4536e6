#pragma once
// Reads the columns of one table row. A missing column keeps its default; a column of the
// wrong type is an error that names the table, the row and the column.
#include <string>

#include <nlohmann/json.hpp>

namespace game {

class ColumnReader {
 public:
  ColumnReader(const nlohmann::ordered_json& row, const std::string& table, const std::string& rowId)
      : row_(row), table_(table), rowId_(rowId) {}

  void Int(const char* column, int& out);
  void Float(const char* column, float& out);
  void Text(const char* column, std::string& out);

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  const nlohmann::ordered_json* Cell(const char* column);
  void Fail(const char* column, const char* expected);

  const nlohmann::ordered_json& row_;
  const std::string& table_;
  const std::string& rowId_;
  std::string error_;
};

}  // namespace game
