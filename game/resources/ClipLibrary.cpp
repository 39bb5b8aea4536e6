#include "game/resources/ClipLibrary.h"

#include "engine/core/Log.h"
#include "game/resources/ResourceStation.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> ClipLibrary::Clips(eBundle bundle, const std::string& name) {
  const std::string key = ResourceStation::Key(bundle, name);
  if (auto it = parsed_.find(key); it != parsed_.end()) return it->second;
  std::shared_ptr<engine::AnimatorController> clips;
  if (auto text = ResourceStation::Instance().Cached<std::string>(key, false)) {
    clips = std::make_shared<engine::AnimatorController>();
    std::string error;
    if (!clips->Parse(*text, error)) {
      engine::Log::Error("clips " + name + ": " + error);
      clips.reset();
    }
  } else {
    engine::Log::Error("missing clips '" + name + "' in " + BundleName(bundle));
  }
  parsed_[key] = clips;  // a failure is reported once
  return clips;
}

}  // namespace game
