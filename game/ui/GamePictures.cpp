/*
 * Looks the picture up in the props atlas and calls standIn only on a miss; with no standIn the
 * result is null.
 */
#include "game/ui/GamePictures.h"

#include "game/resources/AtlasStation.h"

namespace game {

std::shared_ptr<const engine::Sprite> Prop(const char* name,
                                           const std::function<std::shared_ptr<const engine::Sprite>()>& standIn) {
  if (auto sprite = AtlasStation::Instance().CachedSprite(eBundle::PropsAtlas, name)) return sprite;
  return standIn ? standIn() : nullptr;
}

}  // namespace game
