#pragma once
// The one per-frame dispatcher of the game: objects register instead of each hooking the
// engine's frame. A pass walks the list from the last entry to the first, reading the
// list afresh at each index, so an entry may remove itself or others during its own step
// (no entry is ticked twice in a pass, the rest keep their order); inactive or disabled
// entries are skipped but stay registered.
#include <cstddef>
#include <vector>

#include "engine/core/UpdateStream.h"
#include "game/core/SingletonMono.h"
#include "game/core/iUpdate.h"

namespace game {

class UpdateSystem : public SingletonMono<UpdateSystem>, public engine::IFrameUpdate {
 public:
  void AddToList(iUpdate* updateMono);
  void RemoveFormList(iUpdate* updateMono);
  void UpdateDo();
  size_t Count() const { return updates.size(); }
  bool Contains(const iUpdate* u) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnFrameUpdate() override { UpdateDo(); }
  std::vector<iUpdate*> updates;
  bool subscribed_ = false;
  bool walking_ = false;
  std::ptrdiff_t stepping_ = -1;  // the index being stepped while a pass walks
};

}  // namespace game
