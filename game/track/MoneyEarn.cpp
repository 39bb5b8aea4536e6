/*
 * Floats an earned amount over the track. Show places the pooled object, writes the text, lifts it
 * by 2 units, fades it out and hands it back to the pool.
 */
#include "game/track/MoneyEarn.h"
#include "engine/render/SpriteAtlas.h"
#include "game/localization/LabelLocalization.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"

#include "engine/Engine.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextRenderer.h"
#include "game/core/Common.h"
#include "game/resources/PoolSystem.h"

namespace game {

// Keeps longer amounts from starting too far left: 999 stays where it is, 1000 to 9999 starts no
// further left than Limit1000, and 10000 or more no further than Limit10000. Only a shifted
// position has its z set to 0.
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
    LabelMoney->text.assign("<sprite=0>").append(Common::BigNumberString(money));  // reuses the pooled label's storage
    // The previous showing ended in a fade to 0, so a reused label is set back to opaque white.
    LabelMoney->style.color = engine::Color::White();
  }
  engine::SceneObject* self = &Object();
  // The fade starts only when the move has finished, so the object must stay out of the pool for
  // two TweenTimes.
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
  label->style.color = engine::Color::Rgba8(255, 236, 120);
  // The coin of "<sprite=0>", and the font of the numbers (both loaded by the preload).
  static std::weak_ptr<const engine::SpriteAtlas> shared;
  // The icon atlas is shared while a label still holds it; once the last one is gone, the next
  // build makes it again.
  std::shared_ptr<const engine::SpriteAtlas> coins = shared.lock();
  if (!coins) {
    auto atlas = std::make_shared<engine::SpriteAtlas>("MoneyEarnIcons");
    auto coin = std::make_shared<engine::Sprite>(*Prop("Coin", [] {
      return StandInDisc(64, engine::Color::Rgba8(255, 200, 40), engine::Color::Rgba8(196, 120, 10), 7);
    }));
    atlas->Add(coin);
    shared = coins = atlas;
  }
  label->style.sprites = coins;
  // Building never waits for the font: if it is not loaded yet, the label's font is left as it
  // was.
  if (auto font = LoadNumberFont(); font.IsDone()) label->style.font = font.Value();
  root->AddComponent<MoneyEarn>()->LabelMoney = label;
  return root;
}

}  // namespace game
