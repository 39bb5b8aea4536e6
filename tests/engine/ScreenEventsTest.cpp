// The screen's new size reaches the game in the next frame, once, before that frame's
// touches: the game lays itself out for the new shape before a touch is hit-tested.
#include <gtest/gtest.h>

#include <vector>

#include "../support/EngineFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace {

struct SizeWatch : engine::IScreenListener {
  std::vector<engine::Vec2i> heard;
  engine::SceneObject* moveOnResize = nullptr;  // goes to the world's origin on a resize
  void OnScreenResize(engine::Vec2i size) override {
    heard.push_back(size);
    if (moveOnResize) moveOnResize->SetPosition({0, 0, 0});
  }
};

struct Tapped : engine::Component, engine::IPointerClickHandler {
  int clicks = 0;
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

class ScreenEventsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    E().screen.Add(watch);
  }
  void TearDown() override {
    E().screen.Remove(watch);
    EngineFixture::TearDown();
  }
  SizeWatch watch;
};

TEST_F(ScreenEventsTest, AResizeIsHeardOnceInTheNextFrameAtItsLastSize) {
  E().SetScreenSize({1080, 1920});  // the size it has: no change
  Tick();
  EXPECT_TRUE(watch.heard.empty());
  E().SetScreenSize({900, 1800});
  E().SetScreenSize({1080, 2340});
  EXPECT_EQ(E().render.ScreenSize(), (engine::Vec2i{1080, 2340})) << "drawn at the new size at once";
  EXPECT_TRUE(watch.heard.empty());
  Tick(2);
  EXPECT_EQ(watch.heard, (std::vector<engine::Vec2i>{{1080, 2340}}));
}

TEST_F(ScreenEventsTest, ATouchInTheFrameOfAResizeFindsTheNewLayout) {
  engine::Scene& scene = NewScene();
  Camera(scene);
  engine::SceneObject* target = scene.CreateRoot("Target");
  target->SetPosition({4, 4, 0});
  target->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
  target->AddComponent<engine::SpriteRenderer>();
  auto* tapped = target->AddComponent<Tapped>();
  watch.moveOnResize = target;
  E().SetScreenSize({1080, 2340});
  const engine::Vec2 centre{540, 1170};  // the world's origin on the new screen
  E().input.PushPointer(engine::PointerAction::Down, 0, centre);
  E().input.PushPointer(engine::PointerAction::Up, 0, centre);
  Tick();
  EXPECT_EQ(tapped->clicks, 1);
}

}  // namespace
