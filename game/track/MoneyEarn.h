#pragma once
// The floating money text shown where money was earned: it rises, fades and goes back to
// the pool.
#include <memory>
#include "engine/scene/Component.h"

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/core/BigFloat.h"

namespace engine {
class TextRenderer;
}

namespace game {

class MoneyEarn : public engine::Component {
 public:
  static constexpr float TweenTime = 0.5f;
  static constexpr float Limit1000 = -4.2f;
  static constexpr float Limit10000 = -3.85f;

  engine::TextRenderer* LabelMoney = nullptr;

  void Show(engine::Vec3 pos, const BigFloat& money);
  // Where a text of that amount stands when shown at pos: longer amounts keep clear of
  // the screen's left edge.
  static engine::Vec3 ShownAt(engine::Vec3 pos, const BigFloat& money);
};

// The "MoneyEarn" template: a white world text in the effects layer.
std::unique_ptr<engine::SceneObject> BuildMoneyEarnTemplate();

}  // namespace game
