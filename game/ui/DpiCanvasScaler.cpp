/*
 * Registers with DpiSystem on waking, which calls UpdateDPI at once, and leaves it on destruction;
 * an object without a canvas is left alone.
 */
#include "game/ui/DpiCanvasScaler.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/DpiSystem.h"

namespace game {

void DpiCanvasScaler::Awake() { DpiSystem::Instance().Register(this); }

void DpiCanvasScaler::OnDestroy() {
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
}

void DpiCanvasScaler::UpdateDPI(const DpiValue& dpiValue) {
  if (auto* canvas = Object().GetComponent<engine::Canvas>()) canvas->referenceResolution = dpiValue.Resolutions;
}

}  // namespace game
