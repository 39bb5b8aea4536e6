/*
 * Finds one sprite in the atlas named after its bundle. GetSprite may wait for the atlas to load
 * and fails on an absent name, while CachedSprite answers at once from ResourceStation's cache and
 * returns nullptr.
 */
#include "game/resources/AtlasStation.h"

#include "engine/core/Log.h"

#include "game/resources/ResourceStation.h"

namespace game {

engine::Async<std::shared_ptr<const engine::Sprite>> AtlasStation::GetSprite(eBundle bundle, std::string spritename) {
  auto atlas = co_await ResourceStation::Instance().LoadAsset<engine::SpriteAtlas>(bundle, BundleName(bundle),
                                                                                   sFileExtension::Atlas);
  auto sprite = atlas->Get(spritename);
  if (!sprite) co_await engine::Fail{"atlas '" + atlas->Name() + "' has no sprite '" + spritename + "'"};
  co_return sprite;
}

std::shared_ptr<const engine::Sprite> AtlasStation::CachedSprite(eBundle bundle, const std::string& spritename) {
  const auto atlas =
      ResourceStation::Instance().Cached<engine::SpriteAtlas>(ResourceStation::Key(bundle, BundleName(bundle)), false);
  std::shared_ptr<const engine::Sprite> sprite = atlas ? atlas->Get(spritename) : nullptr;
  // An atlas not cached yet is reported like a missing sprite. The bundle is part of the
  // remembered name, so the same sprite missing from two bundles gives two errors.
  if (!sprite && reported_.insert(std::string(BundleName(bundle)) + "/" + spritename).second)
    engine::Log::Error("missing picture '" + spritename + "' in " + BundleName(bundle));
  return sprite;
}

}  // namespace game
