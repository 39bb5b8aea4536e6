/*
 * Pushes pointer and back key events into a running engine and checks which object hears them and
 * in what order. Each test builds world objects with colliders, a canvas with widgets, or both,
 * then queues input that is delivered when a Tick runs a frame. World objects carry a component
 * that writes down the events it gets, while buttons are asked for their click count and pressed
 * state. World positions are turned into screen pixels through the camera, so the camera must be
 * there before a press is aimed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"

namespace {

using engine::PointerAction;
using engine::PointerEventData;
using engine::Vec2;

// Takes every pointer and drag interface used here, so an object with it can receive a press as
// well as a drag, and the one list shows how the two interleave.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  std::vector<std::string> events;
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

class InputTest : public testing_support::EngineFixture {
 protected:
  // The engine comes first, since the scene, the camera and the input all belong to it. The drag
  // threshold is set to 10 pixels so that the distances in the tests do not hang on a default.
  void SetUp() override {
    EngineFixture::SetUp();
    scene = &NewScene();
    Camera(*scene);
    E().input.SetDragThreshold(10);
  }
  // A world object with a collider of 2 x 2 units at (x, y).
  Recorder* WorldTarget(const char* name, float x, float y, int order) {
    engine::SceneObject* o = scene->CreateRoot(name);
    o->SetPosition({x, y, 0});
    o->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    // The sprite is there for its order: it decides which of two overlapping colliders counts as
    // the one on top.
    o->AddComponent<engine::SpriteRenderer>()->orderInLayer = order;
    return o->AddComponent<Recorder>();
  }
  // The size is the 1080 x 1920 screen the tests assume; another size would aim the presses
  // elsewhere.
  Vec2 Screen(float x, float y) { return E().render.MainCamera()->WorldToScreen({x, y, 0}, {1080, 1920}); }
  // Each step gets its own frame, so the moves are handled one by one. The finger lifts where the
  // last move ended, or where it went down if there was none, so the release itself adds no
  // distance.
  void Press(Vec2 p, std::vector<Vec2> moves = {}) {
    E().input.PushPointer(PointerAction::Down, 0, p);
    Tick();
    for (Vec2 m : moves) {
      E().input.PushPointer(PointerAction::Move, 0, m);
      Tick();
    }
    E().input.PushPointer(PointerAction::Up, 0, moves.empty() ? p : moves.back());
    Tick();
  }
  engine::SceneObject* CanvasRoot() {
    engine::SceneObject* root = scene->CreateRoot("Canvas");
    root->AddComponent<engine::RectTransform>()->Stretch();
    root->AddComponent<engine::Canvas>();
    return root;
  }
  engine::Scene* scene = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(InputTest, AShortPressIsAClick) {
  Recorder* r = WorldTarget("Bird", 0, 0, 0);
  // Four pixels, under the threshold of 10, so the press remains a click.
  Press(Screen(0, 0), {Screen(0, 0) + Vec2{4, 0}});
  EXPECT_EQ(r->events, (Events{"down", "up", "click"}));
}

TEST_F(InputTest, AMovePastTheThresholdIsADragAndNoClick) {
  Recorder* r = WorldTarget("Bird", 0, 0, 0);
  Press(Screen(0, 0), {Screen(0.5f, 0), Screen(3, 0)});
  // The first move passes the threshold and gives both the begin and a drag, the second only a
  // drag. The release is heard before the end of the drag, and no click follows.
  EXPECT_EQ(r->events, (Events{"down", "begin", "drag", "drag", "up", "end"}));
  EXPECT_NEAR(E().input.Pointer().worldPosition.x, 3, 0.01);
}

TEST_F(InputTest, TheColliderDrawnOnTopTakesThePress) {
  Recorder* below = WorldTarget("Below", 0, 0, 1);
  Recorder* above = WorldTarget("Above", 0.5f, 0, 5);
  // At x = 0.2 both colliders are hit: one spans -1 to 1, the other -0.5 to 1.5. Order 5 wins over
  // order 1.
  Press(Screen(0.2f, 0));
  EXPECT_TRUE(below->events.empty());
  EXPECT_EQ(above->events, (Events{"down", "up", "click"}));
}

TEST_F(InputTest, UiOverASceneColliderTakesThePressFirst) {
  // Order 100 is far above the other orders used here, to show that a sprite's order does not lift
  // it over the UI.
  Recorder* bird = WorldTarget("Bird", 0, 0, 100);
  engine::SceneObject* b = CanvasRoot()->CreateChild("ButtonX");
  b->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {300, 300});
  b->AddComponent<engine::Image>();
  auto* button = b->AddComponent<engine::Button>();
  Press(Screen(0, 0));
  EXPECT_TRUE(bird->events.empty());
  EXPECT_EQ(button->ClickCount(), 1);
  // A button that is not interactable swallows the press without a click.
  button->SetInteractable(false);
  Press(Screen(0, 0));
  EXPECT_EQ(button->ClickCount(), 1);
  EXPECT_TRUE(bird->events.empty());
}

TEST_F(InputTest, ADragOnAButtonInAScrollListScrollsTheListAndReleasesTheButton) {
  engine::SceneObject* list = CanvasRoot()->CreateChild("List");
  list->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {600, 600});
  list->AddComponent<engine::Image>();
  auto* scroll = list->AddComponent<engine::ScrollList>();
  // Without inertia the content stops where the finger leaves it, so the final offset can be
  // compared with the distance dragged.
  scroll->inertia = false;
  engine::SceneObject* content = list->CreateChild("Content");
  auto* contentRect = content->AddComponent<engine::RectTransform>();
  // Anchored and pivoted at the top edge and as wide as the list. At 2000 units high in a list of
  // 600 there are 1400 to scroll, so the 200 dragged below never reach the end.
  contentRect->anchorMin = {0, 1};
  contentRect->anchorMax = {1, 1};
  contentRect->pivot = {0.5f, 1};
  contentRect->sizeDelta = {0, 2000};
  scroll->content = contentRect;
  engine::SceneObject* row = content->CreateChild("Row");
  row->AddComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -150}, {500, 200});
  row->AddComponent<engine::Image>();
  auto* button = row->AddComponent<engine::Button>();
  Tick();
  const Vec2 start = row->GetComponent<engine::RectTransform>()->ScreenCenter();
  E().input.PushPointer(PointerAction::Down, 0, start);
  Tick();
  EXPECT_TRUE(button->IsPressed());
  // One canvas unit per screen pixel on 1080 x 1920: 200 pixels up scroll 200 units.
  for (int i = 1; i <= 4; ++i) {
    // Screen y grows downwards, so subtracting moves the finger up: 50, 100, 150, then 200 pixels
    // from the start. The first move is already past the threshold.
    E().input.PushPointer(PointerAction::Move, 0, start - Vec2{0, 50.0f * float(i)});
    Tick();
  }
  // The list has taken the drag over, so the button lets go while the finger is still down, and
  // the release after it must not count as a click.
  EXPECT_FALSE(button->IsPressed());
  E().input.PushPointer(PointerAction::Up, 0, start - Vec2{0, 200});
  Tick();
  EXPECT_EQ(button->ClickCount(), 0);
  // All 200 pixels count, those spent passing the threshold included; losing the first 10 would
  // fall outside the tolerance of 1.
  EXPECT_NEAR(contentRect->anchoredPosition.y, 200, 1);
}

TEST_F(InputTest, TheBackKeyIsDownForOneFrame) {
  E().input.PushBack();
  Tick();
  EXPECT_TRUE(E().input.BackKeyDown());
  Tick();
  EXPECT_FALSE(E().input.BackKeyDown());
}

TEST_F(InputTest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
  Recorder* r = WorldTarget("Bird", 0, 0, 0);
  // All four events wait for the same Tick and are handled in the order pushed. If the second
  // finger were followed, the list would hold another down, or its release would end the press of
  // the first.
  E().input.PushPointer(PointerAction::Down, 1, Screen(0, 0));
  E().input.PushPointer(PointerAction::Down, 2, Screen(0, 0));
  E().input.PushPointer(PointerAction::Up, 2, Screen(0, 0));
  E().input.PushPointer(PointerAction::Up, 1, Screen(0, 0));
  Tick();
  EXPECT_EQ(r->events, (Events{"down", "up", "click"}));
}

}  // namespace
