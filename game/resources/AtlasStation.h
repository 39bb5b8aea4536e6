#pragma once
// One sprite from a bundle's atlas (the atlas file is named after the bundle).
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/render/Sprite.h"
#include "engine/sched/Async.h"
#include "game/core/Singleton.h"
#include "game/resources/eBundle.h"

namespace game {

class AtlasStation : public Singleton<AtlasStation> {
 public:
  // Fails (logged) when the atlas has no sprite of that name.
  engine::Async<std::shared_ptr<const engine::Sprite>> GetSprite(eBundle bundle, std::string spritename);
  // The sprite when its atlas is loaded already (the preload loads every atlas), else
  // nullptr; a missing sprite is logged once per name.
  std::shared_ptr<const engine::Sprite> CachedSprite(eBundle bundle, const std::string& spritename);

 private:
  std::unordered_set<std::string> reported_;
};

}  // namespace game
