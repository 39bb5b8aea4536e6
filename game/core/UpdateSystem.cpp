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

void UpdateSystem::AddToList(iUpdate* updateMono) {
  if (!updateMono || Contains(updateMono)) return;
  updates.push_back(updateMono);
}

void UpdateSystem::RemoveFormList(iUpdate* updateMono) {
  auto it = std::find(updates.begin(), updates.end(), updateMono);
  if (it != updates.end()) updates.erase(it);
}

void UpdateSystem::UpdateDo() {
  for (int i = static_cast<int>(updates.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(updates.size())) continue;  // entries behind us went away
    iUpdate* u = updates[static_cast<size_t>(i)];
    if (!u) continue;
    if (u->IsActive() && u->IsEnable()) u->UpdateDo();
  }
}

}  // namespace game
