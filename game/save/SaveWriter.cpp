#include "game/save/SaveWriter.h"

#include <nlohmann/json.hpp>

#include "game/save/PlayerData.h"

namespace game {

void SaveWriter::Separate() {
  if (!first_) out_ += ',';
  first_ = false;
}

// JSON's own escaping, so a text reads back as it was.
void SaveWriter::Quote(std::string_view text) { out_ += nlohmann::json(std::string(text)).dump(); }

void SaveWriter::Key(std::string_view key) {
  Separate();
  Quote(key);
  out_ += ':';
}

void SaveWriter::Text(std::string_view value) { Quote(value); }
void SaveWriter::Whole(long long value) { out_ += std::to_string(value); }
void SaveWriter::Flag(bool value) { out_ += value ? "true" : "false"; }
void SaveWriter::Real(float value) { out_ += FloatText(value); }
void SaveWriter::Null() { out_ += "null"; }

void SaveWriter::BeginObject() {
  out_ += '{';
  first_ = true;
}

void SaveWriter::EndObject() {
  out_ += '}';
  first_ = false;
}

void SaveWriter::BeginList() {
  out_ += '[';
  first_ = true;
}

void SaveWriter::ListText(std::string_view value) {
  Separate();
  Quote(value);
}

void SaveWriter::EndList() {
  out_ += ']';
  first_ = false;
}

}  // namespace game
