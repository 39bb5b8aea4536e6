#include "game/resources/AtlasStation.h"

#include "game/resources/ResourceStation.h"

namespace game {

engine::Async<std::shared_ptr<const engine::Sprite>> AtlasStation::GetSprite(eBundle bundle, std::string spritename) {
  auto atlas = co_await ResourceStation::Instance().LoadAsset<engine::SpriteAtlas>(bundle, BundleName(bundle),
                                                                                   sFileExtension::Atlas);
  auto sprite = atlas->Get(spritename);
  if (!sprite) co_await engine::Fail{"atlas '" + atlas->Name() + "' has no sprite '" + spritename + "'"};
  co_return sprite;
}

}  // namespace game
