#pragma once
// Base of everything drawn in the world: a sorting layer and an order within it. While
// enabled and active it is on the render system's list.
#include "engine/render/RenderContext.h"
#include "engine/scene/Component.h"

namespace engine {

class SortingGroup;

// A component whose object draws the renderers below it itself (a canvas element that
// shows world objects inside the UI): the world pass leaves those renderers out.
class IRendererHost {
 public:
  virtual ~IRendererHost() = default;
};

class Renderer : public Component {
 public:
  int sortingLayer = 0;  // SortingLayers::Order of the layer's name
  int orderInLayer = 0;

  // ctx.objectToScreen maps this object's space to the screen.
  virtual void Draw(RenderContext& ctx) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  const SortingGroup* group_ = nullptr;  // cached: the nearest sorting group above
  const IRendererHost* host_ = nullptr;  // cached: the nearest host above, if any
  uint64_t groupVersion_ = UINT64_MAX;
};

// Draws on top of the world, in OverlayOrder (canvases).
class IOverlay {
 public:
  virtual ~IOverlay() = default;
  virtual int OverlayOrder() const = 0;
  virtual void DrawOverlay(RenderContext& ctx) = 0;
};

}  // namespace engine
