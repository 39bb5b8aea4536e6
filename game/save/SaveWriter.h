#pragma once
// Writes the save text by hand, so its form stays what players' saves already hold:
// compact JSON, members in the order they are given, integers as digits, floats in
// FloatText's shortest form, texts escaped as JSON escapes them.
#include <string>
#include <string_view>

namespace game {

class SaveWriter {
 public:
  // The member name; a comma goes before every member but the first of its object.
  void Key(std::string_view key);
  void Text(std::string_view value);
  void Whole(long long value);
  void Flag(bool value);
  void Real(float value);
  void Null();
  void BeginObject();
  void EndObject();
  void BeginList();
  void ListText(std::string_view value);
  void EndList();

  std::string TakeText() { return std::move(out_); }

 private:
  void Separate();
  void Quote(std::string_view text);

  std::string out_;
  bool first_ = true;  // nothing written yet in the open object or list
};

}  // namespace game
