/*
 * Builds keyframe curves and samples them at a time. Linear and Parse both go through the
 * constructor, which sorts the keys by time, and Evaluate relies on that order for its binary
 * search. Parse assigns its output after the whole list has passed, so a failed parse leaves the
 * caller's curve as it was.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // A stable sort keeps keys of equal time in the order given, so two keys at one time form a
  // step: for t exactly there, between other keys, Evaluate returns the value of the later one.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so the slope falls back to 0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

bool AnimationCurve::Parse(std::string_view text, AnimationCurve& out, std::string& error) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_object() && doc.contains("keys")) doc = doc["keys"];
  if (doc.is_discarded() || !doc.is_array() || doc.empty()) {
    error = "curve: expected a list of [time, value, inTangent, outTangent] keys";
    return false;
  }
  std::vector<Key> keys;
  for (size_t i = 0; i < doc.size(); ++i) {
    const auto& k = doc[i];
    if (!k.is_array() || k.size() < 2 || k.size() > 4 ||
        !std::all_of(k.begin(), k.end(), [](const auto& v) { return v.is_number(); })) {
      error = "curve: key " + std::to_string(i) + " is not [time, value, inTangent, outTangent]";
      return false;
    }
    Key key{k[0].get<float>(), k[1].get<float>()};
    if (k.size() > 2) key.inTangent = k[2].get<float>();
    if (k.size() > 3) key.outTangent = k[3].get<float>();
    keys.push_back(key);
  }
  out = AnimationCurve(std::move(keys));
  return true;
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // Here t lies strictly between the first and last key times, so the search finds neither begin()
  // nor end(), and both it and it - 1 are valid keys.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& b = *it;
  const Key& a = *(it - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are value per unit of time while s runs from 0 to 1, hence the factor dt. Keys (0, 0)
  // and (2, 10) with flat tangents at t = 0.5 give s = 0.25, h01 = 0.15625 and the result 1.5625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
