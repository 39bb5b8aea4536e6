#pragma once
// Renderers below a sorting group sort as one unit at the group's layer and order;
// inside the group they keep their own order. A group's alpha makes the whole unit
// translucent at once: its pictures are drawn opaque into an offscreen layer, which is
// blended onto the frame once, so a picture hidden behind another of the group stays
// hidden (a bird's legs behind its body). Fading the group's object (a tween or an
// animation's alpha track) sets that alpha.
#include "engine/render/ColorTarget.h"
#include "engine/scene/Component.h"

namespace engine {

class SortingGroup : public Component, public IColorTarget {
 public:
  int sortingLayer = 0;
  int orderInLayer = 0;
  float alpha = 1;

  Color GetColor() const override { return {1, 1, 1, alpha}; }
  void SetColor(Color c) override { alpha = c.a; }
};

}  // namespace engine
