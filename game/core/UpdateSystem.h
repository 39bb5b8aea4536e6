#pragma once
// The one per-frame dispatcher of the game: objects register instead of each hooking the
// engine's frame. A pass walks the list from the last entry to the first, reading the
// list afresh at each index, so an entry may remove itself or others during its own step
// (no entry is ticked twice in a pass, the rest keep their order); inactive or disabled
// entries are skipped but stay registered.
//
// Objects join through Register and keep the registration it returns: the object leaves
// the list when it lets go of it (leaving the board, or being destroyed).
#include <cstddef>
#include <vector>

#include "engine/core/UpdateStream.h"
#include "engine/scene/ScopedEntry.h"
#include "game/core/SingletonMono.h"
#include "game/core/iUpdate.h"

namespace game {

class UpdateSystem;
// An object's place in the update loop; it leaves the loop when this goes.
using UpdateRegistration = engine::ScopedEntry<UpdateSystem, iUpdate>;

class UpdateSystem : public SingletonMono<UpdateSystem>, public engine::IFrameUpdate {
 public:
  // Adds the object (AddToList) and returns its registration.
  [[nodiscard]] UpdateRegistration Register(iUpdate* updateMono);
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
