#include "game/core/UpdateSystem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace game {

void UpdateSystem::Awake() {
  if (auto* scenes = engine::SceneManager::Current()) scenes->DontDestroyOnLoad(Object());
  updates.reserve(64);
}

void UpdateSystem::Start() {
  if (auto* stream = engine::UpdateStream::Current()) {
    stream->Subscribe(*this);
    subscribed_ = true;
  }
}

void UpdateSystem::OnDestroy() {
  if (subscribed_)
    if (auto* stream = engine::UpdateStream::Current()) stream->Unsubscribe(*this);
  subscribed_ = false;
  updates.clear();
  SingletonMono::OnDestroy();
}

bool UpdateSystem::Contains(const iUpdate* u) const {
  return std::find(updates.begin(), updates.end(), u) != updates.end();
}

UpdateRegistration UpdateSystem::Register(iUpdate* updateMono) {
  if (!updateMono) return {};
  AddToList(updateMono);
  return UpdateRegistration(*this, updateMono, &UpdateSystem::RemoveFormList);
}

void UpdateSystem::AddToList(iUpdate* updateMono) {
  if (!updateMono || Contains(updateMono)) return;
  updates.push_back(updateMono);
}

void UpdateSystem::RemoveFormList(iUpdate* updateMono) {
  auto it = std::find(updates.begin(), updates.end(), updateMono);
  if (it == updates.end()) return;
  // An entry below the one stepping now shifts it down by one: follow it, or the walk
  // would meet it again at the next index and tick it twice.
  if (walking_ && it - updates.begin() < stepping_) --stepping_;
  updates.erase(it);
}

void UpdateSystem::UpdateDo() {
  walking_ = true;
  for (stepping_ = static_cast<std::ptrdiff_t>(updates.size()) - 1; stepping_ >= 0; --stepping_) {
    if (stepping_ >= static_cast<std::ptrdiff_t>(updates.size())) continue;  // entries behind us went away
    iUpdate* u = updates[static_cast<size_t>(stepping_)];
    if (!u) continue;
    if (u->IsActive() && u->IsEnable()) u->UpdateDo();
  }
  walking_ = false;
}

}  // namespace game
