#pragma once
// Fades a part of a canvas as one: below alpha 1 the object and everything under it are
// drawn opaque into the backend's layer, which is then laid onto the frame at that alpha,
// so a panel's texts do not show the panel through them while it fades in.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
};

}  // namespace engine
