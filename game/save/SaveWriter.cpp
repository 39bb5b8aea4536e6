#include "game/save/SaveWriter.h"

#include "game/save/PlayerData.h"

namespace game {

void SaveWriter::Separate() {
  if (!first_) out_ += ',';
  first_ = false;
}

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when it is not
// one (a stray continuation byte, a cut sequence, an overlong form, a surrogate, beyond
// U+10FFFF).
size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

}  // namespace

// JSON's escaping as the save texts have always had it: quotes, backslashes and control
// characters escaped (the short forms where JSON has them, else \u00xx), everything else
// as it stands. A byte that is no UTF-8 becomes U+FFFD, so the text always reads back.
void SaveWriter::Quote(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  size_t run = 0;  // the start of the bytes copied as they stand
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    const size_t length = c >= 0x80 ? Utf8SequenceLength(text.substr(i)) : 1;
    if (c >= 0x80 && length > 0) {
      i += length;
      continue;
    }
    out_.append(text.data() + run, i - run);
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\b': out_ += "\\b"; break;
      case '\f': out_ += "\\f"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (c < 0x20) {
          out_ += "\\u00";
          out_ += kHex[c >> 4];
          out_ += kHex[c & 0xF];
        } else {
          out_ += "\xEF\xBF\xBD";  // U+FFFD for a byte that is no UTF-8
        }
    }
    run = ++i;
  }
  out_.append(text.data() + run, text.size() - run);
  out_ += '"';
}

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
