#pragma once
// The screen-shape observers move their elements up and down only: each keeps its x.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

inline void SetAnchoredY(engine::SceneObject* element, float y) {
  if (auto* rt = element ? element->GetComponent<engine::RectTransform>() : nullptr) rt->anchoredPosition.y = y;
}

inline void SetAnchoredY(engine::Component* element, float y) {
  SetAnchoredY(element ? &element->Object() : nullptr, y);
}

}  // namespace game
