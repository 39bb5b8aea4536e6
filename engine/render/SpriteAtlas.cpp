/*
 * Reads sprites from JSON into a list, with a map from name to list index beside it; Parse stores
 * each checked entry through Add.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
  // The index is taken before the push, so it is the new sprite's own. A repeated name then finds
  // the later sprite, while the earlier one keeps its index.
  byName_[sprite->name] = sprites_.size();
  sprites_.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::Get(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : sprites_[it->second];
}

bool SpriteAtlas::Parse(std::string_view text, std::shared_ptr<Texture> texture, std::string& error) {
  // With exceptions off, malformed text gives a discarded value, which the next check turns into
  // an error message.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    error = "atlas '" + name_ + "': not an atlas description (expected {\"sprites\": [...]})";
    return false;
  }
  size_t index = 0;
  for (const auto& e : doc["sprites"]) {
    const std::string where = "atlas '" + name_ + "' sprite " + std::to_string(index++);
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
      error = where + ": missing name";
      return false;
    }
    auto s = std::make_shared<Sprite>();
    s->name = e["name"].get<std::string>();
    s->texture = texture;
    const auto num = [&e](const char* key, float fallback) {
      return e.contains(key) && e[key].is_number() ? e[key].get<float>() : fallback;
    };
    s->rect = {num("x", 0), num("y", 0), num("w", 0), num("h", 0)};
    s->pixelsPerUnit = num("ppu", 100);
    // A list of the wrong length, or with anything but numbers in it, is ignored and the sprite
    // keeps its default.
    const auto numbers = [&e](const char* key, size_t count) {
      return e.contains(key) && e[key].is_array() && e[key].size() == count &&
             std::all_of(e[key].begin(), e[key].end(), [](const auto& v) { return v.is_number(); });
    };
    if (numbers("pivot", 2)) s->pivot = {e["pivot"][0].get<float>(), e["pivot"][1].get<float>()};
    if (numbers("border", 4))
      for (int k = 0; k < 4; ++k) s->border[k] = e["border"][size_t(k)].get<float>();
    // Without a texture only the size and scale are checked. Edges may touch: x 64 with w 64 fits
    // a texture 128 wide, x 65 does not.
    if (s->rect.w <= 0 || s->rect.h <= 0 || s->pixelsPerUnit <= 0 ||
        (texture && (s->rect.x < 0 || s->rect.y < 0 || s->rect.x + s->rect.w > float(texture->Width()) ||
                     s->rect.y + s->rect.h > float(texture->Height())))) {
      error = where + " ('" + s->name + "'): rectangle outside the texture";
      return false;
    }
    Add(std::move(s));
  }
  return true;
}

}  // namespace engine
