#pragma once
// The components of the engine test scene.
#include <memory>
#include <string>

#include "engine/input/PointerEventData.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/sched/ScopedRoutine.h"

namespace engine {
class Label;
class Slider;
class SpriteRenderer;
}  // namespace engine

namespace app {

// Follows the pointer while dragged; puffs on release.
class DraggableFeather : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
 public:
  engine::ParticleEmitter* puff = nullptr;
  bool IsDragging() const { return dragging_; }
  int Drops() const { return drops_; }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  engine::Vec3 offset_;
  bool dragging_ = false;
  int drops_ = 0;
};

// Wires the scene together: fonts, the counter button, the slider.
class TestSceneController : public engine::Component {
 public:
  engine::Label* title = nullptr;
  engine::Label* cjk = nullptr;
  engine::Label* counter = nullptr;
  engine::Label* buttonText = nullptr;
  engine::Slider* slider = nullptr;
  engine::SceneObject* feather = nullptr;
  DraggableFeather* drag = nullptr;
  int clicks = 0;
  bool fontsLoaded = false;

 protected:
  void Start() override;

 private:
  engine::ScopedRoutine loading_;
};

// Pictures drawn in code for the test scene (the game's own art comes from the asset
// generator).
std::shared_ptr<engine::Sprite> MakeFeatherSprite();
std::shared_ptr<engine::Sprite> MakePanelSprite();

}  // namespace app
