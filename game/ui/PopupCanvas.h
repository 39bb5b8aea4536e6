#pragma once
// The popup canvas with its station and the hidden holder "Disable", over the HUD and
// the tutorial's finger; beside it the canvas of the share note, over the popups.
namespace engine {
class SceneObject;
}

namespace game {

class UIStation;

constexpr int kPopupCanvasOrder = 200;

UIStation* BuildPopupCanvas(engine::SceneObject& parent);

}  // namespace game
