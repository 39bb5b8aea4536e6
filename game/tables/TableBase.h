#pragma once
// A table: rows by ID in file order, each a record of named columns. Built from the JSON
// text of its file: one object whose members are the rows. A text that is no such object,
// or a cell of the wrong type, leaves the table empty and Error() says where.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/tables/ColumnReader.h"
#include "game/tables/ITableBase.h"

namespace game {

// Records read themselves: `static void Read(ColumnReader&, T&)`.
template <class T>
class TableBase : public ITableBase {
 public:
  TableBase() = default;
  TableBase(std::string_view content, const std::string& tableName) { Parse(content, tableName); }

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  int Count() const { return static_cast<int>(TableData.size()); }
  const std::vector<std::string>& GetListID() const { return ListID; }
  bool Contains(const std::string& key) const { return TableData.count(key) != 0; }

  // A copy of the row; an unknown key logs "Not ContainsKey : {0}" and gives defaults.
  T Data(const std::string& key) const {
    if (const T* row = Find(key)) return *row;
    engine::Log::Error(engine::Format("Not ContainsKey : {0}", key));
    return T{};
  }

 protected:
  const T* Find(const std::string& key) const {
    auto it = TableData.find(key);
    return it == TableData.end() ? nullptr : &it->second;
  }

  std::unordered_map<std::string, T> TableData;
  std::vector<std::string> ListID;  // row IDs in file order

 private:
  void Parse(std::string_view content, const std::string& name) {
    nlohmann::ordered_json doc;
    try {
      doc = nlohmann::ordered_json::parse(content);
    } catch (const nlohmann::ordered_json::exception& e) {  // syntax errors and numbers out of range
      // The library's message names the line and column.
      return Fail(name + ": not valid JSON: " + e.what());
    }
    if (!doc.is_object()) return Fail(name + ": expected one object of rows");
    for (const auto& [id, row] : doc.items()) {
      if (!row.is_object()) return Fail(name + ": row \"" + id + "\" is not an object of columns");
      T record{};
      ColumnReader reader(row, name, id);
      T::Read(reader, record);
      if (!reader.Ok()) return Fail(reader.Error());
      if (TableData.emplace(id, std::move(record)).second) ListID.push_back(id);
    }
  }
  void Fail(std::string error) {
    error_ = std::move(error);
    TableData.clear();
    ListID.clear();
  }

  std::string error_;
};

}  // namespace game
