#pragma once
// A short note over the game that fades after a few seconds: where a shared picture went
// (a desktop has no share sheet; the picture is kept in the pictures folder instead).
#include <string>

#include "engine/scene/Component.h"
#include "engine/sched/ScopedTimer.h"

namespace engine {
class Label;
}

namespace game {

class ShareNote : public engine::Component {
 public:
  static constexpr float kShownSeconds = 3.5f;
  static constexpr float kFadeSeconds = 0.4f;
  engine::SceneObject* panel = nullptr;  // hidden while there is nothing to say
  engine::Label* label = nullptr;

  void Show(const std::string& text);
  bool IsShown() const;
  const std::string& Text() const;

 private:
  engine::ScopedTimer hide_;
};

// The note's own canvas, over the popups.
ShareNote* BuildShareNote(engine::SceneObject& parent);

}  // namespace game
