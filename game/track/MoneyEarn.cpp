#include "game/track/MoneyEarn.h"

#include "engine/Engine.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextRenderer.h"
#include "game/core/Common.h"
#include "game/resources/PoolSystem.h"

namespace game {

engine::Vec3 MoneyEarn::ShownAt(engine::Vec3 pos, const BigFloat& money) {
  if (money >= BigFloat(1000) && money < BigFloat(10000) && pos.x < Limit1000) return {Limit1000, pos.y, 0};
  if (money >= BigFloat(10000) && pos.x < Limit10000) return {Limit10000, pos.y, 0};
  return pos;
}

void MoneyEarn::Show(engine::Vec3 pos, const BigFloat& money) {
  engine::Engine& e = *engine::Engine::Current();
  const engine::Vec3 at = ShownAt(pos, money);
  Object().SetPosition(at);
  if (LabelMoney) {
    LabelMoney->text = "<sprite=0>" + Common::BigNumberString(money);
    LabelMoney->style.color = engine::Color::White();
  }
  engine::SceneObject* self = &Object();
  e.tweens.Move(*self, at + engine::Vec3{0, 2, 0}, TweenTime).OnComplete([self] {
    engine::Engine::Current()->tweens.Fade(*self, 0, TweenTime).OnComplete([self] {
      if (PoolSystem* pool = PoolSystem::Instance()) pool->Recover(self);
    });
  });
}

std::unique_ptr<engine::SceneObject> BuildMoneyEarnTemplate() {
  auto root = std::make_unique<engine::SceneObject>("MoneyEarn");
  auto* label = root->AddComponent<engine::TextRenderer>();
  label->sortingLayer = engine::SortingLayers::Order("Effect");
  label->style.size = 50;
  root->AddComponent<MoneyEarn>()->LabelMoney = label;
  return root;
}

}  // namespace game
