#pragma once
// Renderers below a sorting group sort as one unit at the group's layer and order;
// inside the group they keep their own order.
#include "engine/scene/Component.h"

namespace engine {

class SortingGroup : public Component {
 public:
  int sortingLayer = 0;
  int orderInLayer = 0;
};

}  // namespace engine
