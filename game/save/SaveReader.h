#pragma once
// Reads the members of a save text into the tree. The first bad member fails the whole
// text (good saves are never half read) and names itself by its path from the root,
// "PlayerData.SceneDatas.1.Money: expected a number"; later reads see the failure and stop.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "game/save/SaveBounds.h"

namespace game {

// The parsed text: members in the order the text has them, which is the order buy states
// keep.
using SaveJson = nlohmann::ordered_json;

class SaveReader {
 public:
  // Date-times are read into the device's local offset; records the text adds are made
  // as a new game made at `created` would have them.
  SaveReader(std::string root, int32_t localOffsetSeconds, engine::DateTime created, std::string& error);

  bool Ok() const { return error_.empty(); }
  // Fails the text at the member being read (the first failure wins).
  void Fail(std::string_view expected);
  // Tells, without failing, that a value was replaced ("... 42 is no runner state: ...").
  void Note(std::string_view replacement) const;
  // An error naming the member: its value was out of range and was brought into it.
  void Mend(std::string_view what) const;

  // An amount has at most this many digits before its point: 10^10000 is far beyond any
  // balance play can reach, and a longer number would make every frame's sums slow.
  static constexpr size_t kMaxMoneyDigits = 10000;

  // While it lives, the reader is inside the member `key` of the one it was in.
  class Inside {
   public:
    Inside(SaveReader& reader, std::string_view key);
    ~Inside() { reader_.path_.resize(length_); }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    SaveReader& reader_;
    size_t length_;
  };

  // Each reads one value into `out` and is true when it could; else fails the text and
  // leaves `out` as it was.
  bool Text(const SaveJson& value, std::string& out);
  bool Money(const SaveJson& value, std::string& out);
  bool Whole(const SaveJson& value, int& out, const SaveBounds& bounds = {});
  bool Flag(const SaveJson& value, bool& out);
  bool Real(const SaveJson& value, float& out);
  bool Time(const SaveJson& value, engine::DateTime& out);
  // The same, but a value that is no date-time reads as the time of loading (a new
  // game's): an end time read so has ended, a leave time counts no time away. One error
  // says the `consequence`; the rest of the text is read.
  void TimeOrLoading(const SaveJson& value, const char* consequence, engine::DateTime& out);
  bool Object(const SaveJson& value);
  // A record's number as its member name ("0", "12"), `noun` naming what it numbers.
  bool Number(const std::string& key, const char* noun, int& out);
  // An enum value from 0 to `last`. Past the bounds it is `fallback` (with a note saying
  // `consequence`) when there is one, else the text fails.
  bool EnumValue(const SaveJson& value, const char* noun, int last, const std::optional<int>& fallback,
                 const char* consequence, int& out);

  // A record as a new game makes it: with the creation time where it keeps one.
  template <class Record>
  Record Fresh() const {
    if constexpr (!std::is_aggregate_v<Record> && std::is_constructible_v<Record, engine::DateTime>)
      return Record(created_);
    else
      return Record{};
  }

 private:
  std::optional<engine::DateTime> LocalTime(const SaveJson& value) const;

  std::string path_;
  int32_t offset_;
  engine::DateTime created_;
  std::string& error_;
};

}  // namespace game
