#pragma once
// Animation clip files of the catalog (JSON in the animation bundles), parsed once and
// shared by every object that plays them.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"
#include "game/core/Singleton.h"
#include "game/resources/eBundle.h"

namespace game {

class ClipLibrary : public Singleton<ClipLibrary> {
 public:
  // The clips of bundle/name.json as the preload read them, parsed on the first request
  // that finds them; nullptr (logged) while the file is not read, or when it is no clip
  // file.
  std::shared_ptr<const engine::AnimatorController> Clips(eBundle bundle, const std::string& name);

 private:
  std::unordered_map<std::string, std::shared_ptr<const engine::AnimatorController>> parsed_;
};

}  // namespace game
