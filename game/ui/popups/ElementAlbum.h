#pragma once
// One bird of the album: its picture (in colour once owned, a dark shape until then), its
// level, and the share button that opens the bird's share card, for an owned bird only.
// The rows are cells of the album's scrolling list: a drag that starts on one scrolls it.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class BirdTable;
class DragScroll_Stan;

class ElementAlbum : public engine::Component {
 public:
  static constexpr const char* kTemplate = "ElementAlbum";
  static constexpr float kWidth = 276, kHeight = 318;

  std::string ID;
  engine::Image* ImageBird = nullptr;
  engine::Label* TextLevel = nullptr;
  engine::Button* ButtonShare = nullptr;
  DragScroll_Stan* dragScroll = nullptr;

  // The bird shown and its level; the row is named "ElementAlbum_" + id.
  void SetData(const std::string& id, const BirdTable& birds);
  // In colour when the player has the bird, dark otherwise; the share button with it.
  void CheckHave();
  bool Have() const;

 protected:
  void Start() override;

 private:
  static engine::Async<void> OpenShare(std::string id);
  void Share();
  engine::ScopedRoutine share_;
};

std::unique_ptr<engine::SceneObject> BuildElementAlbum();

}  // namespace game
