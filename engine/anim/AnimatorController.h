#pragma once
// Named animation states read from a JSON clip file:
//   {"default": "Idle",
//    "states": {
//      "Idle": {"length": 1.0, "loop": true, "tracks": [...]},
//      "Open": {"length": 0.5, "next": "Idle", "tracks": [...]}}}
// A track animates one property of the animated object or of a child found by path:
//   {"path": "Body", "property": "scale.y", "keys": [[0, 1], [0.5, 1.2, 0, 0], [1, 1]]}
//   {"property": "sprite", "frames": [[0, "BoxClosed"], [0.3, "BoxOpen"]]}
// Properties: position.x, position.y, scale (both axes), scale.x, scale.y, rotation,
// alpha, active (a step: on when the value is at least 0.5), sprite.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

enum class AnimProperty { PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Alpha, Active, Sprite };

struct AnimTrack {
  std::string path;
  AnimProperty property = AnimProperty::ScaleX;
  AnimationCurve curve;
  std::vector<std::pair<float, std::string>> frames;  // sprite tracks
};

struct AnimState {
  std::string name;
  float length = 1;
  bool loop = false;
  std::string next;
  std::vector<AnimTrack> tracks;
};

class AnimatorController {
 public:
  // False, with a message naming the state and track, when the text is not a clip file;
  // nothing is kept then.
  bool Parse(std::string_view json, std::string& error);
  const AnimState* Find(std::string_view name) const;
  const std::string& DefaultState() const { return default_; }
  size_t StateCount() const { return states_.size(); }

 private:
  std::map<std::string, AnimState, std::less<>> states_;
  std::string default_;
};

}  // namespace engine
