#pragma once
// A curve of keyframes with tangents (cubic Hermite between keys), as authored for popup
// scaling and animation clips. Before the first key it holds the first value, after the
// last key the last value.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationCurve {
 public:
  struct Key {
    float time, value, inTangent = 0, outTangent = 0;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  // Parses [[time, value, inTangent, outTangent], ...] or {"keys": [...]}; tangents may be
  // left out (0). False with a message when the text is not such a list.
  static bool Parse(std::string_view json, AnimationCurve& out, std::string& error);

  float Evaluate(float time) const;
  bool Empty() const { return keys_.empty(); }
  const std::vector<Key>& Keys() const { return keys_; }
  float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
