#pragma once
// Gives the canvas on its object the reference resolution of the screen's shape, now and
// whenever the shape changes. A canvas that follows the shape carries one of these.
#include "engine/scene/Component.h"
#include "game/core/IDpiObserver.h"

namespace game {

class DpiCanvasScaler : public engine::Component, public IDpiObserver {
 public:
  void UpdateDPI(const DpiValue& dpiValue) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
