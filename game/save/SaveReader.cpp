#include "game/save/SaveReader.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "game/core/BigFloat.h"

namespace game {

SaveReader::SaveReader(std::string root, int32_t localOffsetSeconds, engine::DateTime created, std::string& error)
    : path_(std::move(root)), offset_(localOffsetSeconds), created_(created), error_(error) {}

void SaveReader::Fail(std::string_view expected) {
  if (error_.empty()) error_ = path_ + ": expected " + std::string(expected);
}

void SaveReader::Note(std::string_view replacement) const { engine::Log::Info(path_ + " " + std::string(replacement)); }

SaveReader::Inside::Inside(SaveReader& reader, std::string_view key) : reader_(reader), length_(reader.path_.size()) {
  reader_.path_ += '.';
  reader_.path_ += key;
}

bool SaveReader::Text(const SaveJson& value, std::string& out) {
  if (!value.is_string()) return Fail("a text"), false;
  out = value.get<std::string>();
  return true;
}

bool SaveReader::Money(const SaveJson& value, std::string& out) {
  std::string text;
  if (!Text(value, text)) return false;
  BigFloat ignored;
  if (!BigFloat::TryParse(text, ignored)) return Fail("a number"), false;
  out = std::move(text);
  return true;
}

bool SaveReader::Whole(const SaveJson& value, int& out) {
  if (!value.is_number_integer()) return Fail("a whole number"), false;
  out = value.get<int>();
  return true;
}

bool SaveReader::Flag(const SaveJson& value, bool& out) {
  if (!value.is_boolean()) return Fail("true or false"), false;
  out = value.get<bool>();
  return true;
}

bool SaveReader::Real(const SaveJson& value, float& out) {
  if (!value.is_number()) return Fail("a number"), false;
  out = value.get<float>();
  return true;
}

bool SaveReader::Time(const SaveJson& value, engine::DateTime& out) {
  const auto t = value.is_string() ? engine::DateTime::ParseIso8601(value.get<std::string>()) : std::nullopt;
  if (!t) return Fail("an ISO 8601 date-time"), false;
  out = engine::DateTime(t->UtcTicks(), offset_);  // in the device's local time
  return true;
}

bool SaveReader::Object(const SaveJson& value) {
  if (!value.is_object()) return Fail("an object"), false;
  return true;
}

bool SaveReader::Number(const std::string& key, const char* noun, int& out) {
  char* end = nullptr;
  const long v = std::strtol(key.c_str(), &end, 10);
  if (key.empty() || *end != '\0' || v < 0 || v > 1000000)
    return Fail("a " + std::string(noun) + " as the member name"), false;
  out = int(v);
  return true;
}

bool SaveReader::EnumValue(const SaveJson& value, const char* noun, int last, const std::optional<int>& fallback,
                           const char* consequence, int& out) {
  int v = 0;
  if (!Whole(value, v)) return false;
  if (v >= 0 && v <= last) {
    out = v;
  } else if (fallback) {
    Note(std::to_string(v) + " is no " + noun + ": " + consequence);
    out = *fallback;
  } else {
    return Fail("a " + std::string(noun) + " from 0 to " + std::to_string(last)), false;
  }
  return true;
}

}  // namespace game
