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
  // Only a success is kept: a file the preload had not read yet when an object first
  // asked for it is found by the next request, once it has arrived.
  if (clips) parsed_[key] = clips;
  return clips;
}

}  // namespace game
