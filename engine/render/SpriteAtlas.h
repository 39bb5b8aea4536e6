#pragma once
// Sprites cut from one texture, found by name or by index (rich text's <sprite=N>).
// The rectangles come from JSON:
//   {"sprites": [{"name": "Bird1", "x": 0, "y": 0, "w": 128, "h": 128,
//                 "pivot": [0.5, 0.5], "border": [l, b, r, t], "ppu": 100}, ...]}
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

  // False (with a message naming the entry) when the JSON is not an atlas description or
  // a rectangle leaves the texture; the atlas then holds the sprites read before it.
  bool Parse(std::string_view json, std::shared_ptr<Texture> texture, std::string& error);
  void Add(std::shared_ptr<Sprite> sprite);

  const std::string& Name() const { return name_; }
  std::shared_ptr<Sprite> Get(std::string_view name) const;
  std::shared_ptr<Sprite> At(size_t index) const { return index < sprites_.size() ? sprites_[index] : nullptr; }
  size_t Count() const { return sprites_.size(); }

 private:
  std::string name_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, size_t> byName_;
};

}  // namespace engine
