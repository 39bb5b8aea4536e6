#pragma once
// A box collider: an offset and a size in the object's space. Its world bounds are the
// axis-aligned box around the transformed rectangle. Triggers report contacts; a
// pointer-only collider is a tap area: found by pointer queries, in no contact.
#include "engine/physics/Bounds2D.h"
#include "engine/scene/Component.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vec2 offset;
  Vec2 size{1, 1};
  bool isTrigger = true;
  bool pointerOnly = false;

  Bounds2D WorldBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
