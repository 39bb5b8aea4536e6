#pragma once
// One description per record of the save: a table of fields, each naming its member's key
// once and saying how the member is written and read. The writer and the reader both walk
// the table in its order, so a key is spelled in one place and the text keeps its member
// order. The field kinds are made in SaveFields.h; the game's tables are in
// SaveDescription.cpp.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "game/save/SaveReader.h"
#include "game/save/SaveWriter.h"

namespace game {

// What a walk over the description sees of one table, whatever record it describes.
class ISaveTable {
 public:
  virtual std::string_view RecordName() const = 0;
  virtual size_t FieldCount() const = 0;
  virtual std::string_view Key(size_t field) const = 0;
  // The table of the record the field holds (or holds by number or by name), else null.
  virtual const ISaveTable* Inner(size_t field) const = 0;
  // The field holds its inner records by number or by name: members named by the key.
  virtual bool Keyed(size_t field) const = 0;
  // The field's value is a list.
  virtual bool List(size_t field) const = 0;

 protected:
  ~ISaveTable() = default;
};

// What a field knows beyond its key and its kind.
struct SaveRule {
  const char* noun = nullptr;         // in the messages: "box type", "place number", "bird ID"
  std::optional<int> fallback;        // an enum value past the bounds reads as this; none: the text fails
  const char* consequence = nullptr;  // the note's end when it does: "the runner starts from Ready"
  const ISaveTable* inner = nullptr;  // the table of a record inside this one
  bool keyed = false;                 // inner records by number or name, one member each
  bool list = false;                  // the value is a list
  SaveBounds bounds{};                // of a whole number
};

template <class Record>
struct SaveField {
  // The member's value, after the writer has written the key.
  using Write = void (*)(SaveWriter&, const Record&, const SaveField&);
  // The member's value, when the text has the key; the reader is inside the member.
  using Read = void (*)(SaveReader&, const SaveJson&, Record&, const SaveField&);

  const char* key;
  Write write;
  Read read;
  SaveRule rule{};
  // When it holds, the member is left out of the text (a member most saves never have).
  bool (*omit)(const Record&) = nullptr;
};

template <class Record>
class SaveTable final : public ISaveTable {
 public:
  template <size_t N>
  constexpr SaveTable(const char* record, const SaveField<Record> (&fields)[N]) : record_(record), fields_(fields) {}

  std::string_view RecordName() const override { return record_; }
  size_t FieldCount() const override { return fields_.size(); }
  std::string_view Key(size_t field) const override { return fields_[field].key; }
  const ISaveTable* Inner(size_t field) const override { return fields_[field].rule.inner; }
  bool Keyed(size_t field) const override { return fields_[field].rule.keyed; }
  bool List(size_t field) const override { return fields_[field].rule.list; }

  // Every member, in the table's order, into the open object.
  void Write(SaveWriter& out, const Record& record) const {
    for (const SaveField<Record>& f : fields_) {
      if (f.omit && f.omit(record)) continue;
      out.Key(f.key);
      f.write(out, record, f);
    }
  }

  // The members the object has; a missing one keeps the record's value. Stops at the
  // first failure.
  void Read(SaveReader& in, const SaveJson& object, Record& record) const {
    for (const SaveField<Record>& f : fields_) {
      if (!in.Ok()) return;
      const auto member = object.find(f.key);
      if (member == object.end()) continue;
      SaveReader::Inside inside(in, f.key);
      f.read(in, *member, record, f);
    }
  }

 private:
  const char* record_;
  std::span<const SaveField<Record>> fields_;
};

}  // namespace game
