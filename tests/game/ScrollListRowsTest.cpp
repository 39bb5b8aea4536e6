// Buttons in a scrolling list: a drag that hardly moved the list is the tap the player
// meant, and clicks the button under the finger where it ended; a drag that scrolled is
// no tap, and no button stays pressed after it.
#include <gtest/gtest.h>

#include <vector>

#include "../support/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/ui/Button_Stan.h"
#include "game/ui/DragScroll_Stan.h"

namespace {

using engine::PointerAction;
using engine::Vec2;

struct Row {
  game::Button_Stan* left = nullptr;
  game::Button_Stan* right = nullptr;
};

// A list 900 x 600 in the middle of a 1080 x 1920 screen (one canvas unit a pixel, 100
// pixels a world unit) with ten rows of 200: each row a picture with two buttons on it.
class ScrollListRowsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Scene& scene = NewScene();
    Camera(scene);
    E().input.SetDragThreshold(10);
    engine::SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* list = canvas->CreateChild("List");
    list->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {900, 600});
    list->AddComponent<engine::Image>();
    scroll = list->AddComponent<engine::ScrollList>();
    scroll->inertia = false;
    engine::SceneObject* content = list->CreateChild("Content");
    contentRect = content->AddComponent<engine::RectTransform>();
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 2000};
    scroll->content = contentRect;
    for (int i = 0; i < 10; ++i) {
      engine::SceneObject* row = content->CreateChild("Row" + std::to_string(i));
      row->AddComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -100.0f - 200.0f * float(i)}, {880, 190});
      row->AddComponent<engine::Image>();
      row->AddComponent<game::DragScroll_Stan>()->scrollRect = scroll;
      rows.push_back({Button(*row, "ButtonLeft", -250), Button(*row, "ButtonRight", 250)});
    }
    Tick();
  }
  game::Button_Stan* Button(engine::SceneObject& row, const char* name, float x) {
    engine::SceneObject* o = row.CreateChild(name);
    o->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {x, 0}, {260, 150});
    o->AddComponent<engine::Image>();
    return o->AddComponent<game::Button_Stan>();
  }
  static Vec2 Centre(const game::Button_Stan* b) {
    return b->Object().GetComponent<engine::RectTransform>()->ScreenCenter();
  }
  // Down at from, then moves of 10 pixels to to, then up there.
  void Drag(Vec2 from, Vec2 to) {
    E().input.PushPointer(PointerAction::Down, 0, from);
    Tick();
    const Vec2 way = to - from;
    const int steps = int(way.Length() / 10);
    for (int i = 1; i <= steps; ++i) {
      E().input.PushPointer(PointerAction::Move, 0, from + way * (float(i) / float(steps)));
      Tick();
    }
    E().input.PushPointer(PointerAction::Up, 0, to);
    Tick();
  }
  std::vector<int> Clicks() const {
    std::vector<int> clicks;
    for (const Row& r : rows) clicks.push_back(r.left->ClickCount()), clicks.push_back(r.right->ClickCount());
    return clicks;
  }

  engine::ScrollList* scroll = nullptr;
  engine::RectTransform* contentRect = nullptr;
  std::vector<Row> rows;
};

TEST_F(ScrollListRowsTest, ADragThatHardlyScrolledClicksTheButtonUnderTheFingerWhereItEnded) {
  enum Target { kNone, kLeftOfRow1, kRightOfRow1 };
  const struct {
    const char* name;
    Vec2 move;       // from the middle of row 1's left button, in screen pixels
    float scrolled;  // how far the content went up, in canvas units
    Target clicked;
  } cases[] = {
      {"up 0.3 units: the pressed button", {0, -30}, 30, kLeftOfRow1},
      {"down 0.3 units: the pressed button", {0, 30}, 0, kLeftOfRow1},  // the list is at its top
      {"up 0.6 units: a scroll, no tap", {0, -60}, 60, kNone},
      {"sideways onto the row's picture: nothing", {-170, 0}, 0, kNone},
      {"sideways onto the row's other button: that one", {500, 0}, 0, kRightOfRow1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scroll->SetVerticalNormalizedPosition(1);
    Tick();
    const std::vector<int> before = Clicks();
    Drag(Centre(rows[1].left), Centre(rows[1].left) + c.move);
    if (c.scrolled > 0) {
      EXPECT_NEAR(contentRect->anchoredPosition.y, c.scrolled, 1);
    }
    std::vector<int> expected = before;
    if (c.clicked == kLeftOfRow1) ++expected[2];
    if (c.clicked == kRightOfRow1) ++expected[3];
    EXPECT_EQ(Clicks(), expected);
    for (const Row& r : rows) {
      EXPECT_FALSE(r.left->IsPressed()) << "a button stayed pressed after the drag";
      EXPECT_FALSE(r.right->IsPressed()) << "a button stayed pressed after the drag";
    }
  }
}

// The pressed look stays while the finger scrolls: the player sees what a short drag
// would click.
TEST_F(ScrollListRowsTest, TheButtonKeepsItsPressedLookWhileTheListScrolls) {
  const Vec2 start = Centre(rows[1].left);
  E().input.PushPointer(PointerAction::Down, 0, start);
  Tick();
  for (int i = 1; i <= 4; ++i) {
    E().input.PushPointer(PointerAction::Move, 0, start - Vec2{0, 10.0f * float(i)});
    Tick();
  }
  EXPECT_TRUE(rows[1].left->IsPressed());
  E().input.PushPointer(PointerAction::Up, 0, start - Vec2{0, 40});
  Tick();
  EXPECT_FALSE(rows[1].left->IsPressed());
  EXPECT_EQ(rows[1].left->ClickCount(), 1);
}

// The threshold is a distance in the world, not on the canvas: with the camera showing
// half as much of the world, 0.3 units are 60 pixels and still a tap.
TEST_F(ScrollListRowsTest, AScrollOfTheSameWorldDistanceCountsTheSameOnAnotherScreen) {
  engine::Camera::Main()->orthographicSize = 4.8f;  // 200 pixels a world unit now
  const std::vector<int> before = Clicks();
  Drag(Centre(rows[1].left), Centre(rows[1].left) + Vec2{0, -60});  // 0.3 units
  std::vector<int> expected = before;
  ++expected[2];
  EXPECT_EQ(Clicks(), expected);
  scroll->SetVerticalNormalizedPosition(1);
  Tick();
  Drag(Centre(rows[1].left), Centre(rows[1].left) + Vec2{0, -120});  // 0.6 units
  EXPECT_EQ(Clicks(), expected);
}

}  // namespace

namespace {

// The mouse wheel over a row (or a button on it) scrolls the list a step a notch, and no
// further than its ends; it presses nothing.
TEST_F(ScrollListRowsTest, TheWheelOverARowScrollsTheListByNotchesWithinItsEnds) {
  const struct {
    const char* name;
    float startY;  // the content's position, canvas units up from the top
    float notches;
    float endY;
  } cases[] = {
      {"two notches down", 0, -2, 2 * 150},
      {"one notch up", 600, 1, 600 - 150},
      {"up at the top: stays", 0, 3, 0},
      {"far down: stops at the bottom (2000 of content in 600)", 1000, -10, 1400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    contentRect->anchoredPosition.y = c.startY;
    Tick();
    const std::vector<int> before = Clicks();
    E().input.PushWheel(scroll->Object().GetComponent<engine::RectTransform>()->ScreenCenter(), {0, c.notches});
    Tick();
    EXPECT_NEAR(contentRect->anchoredPosition.y, c.endY, 0.5f);
    EXPECT_EQ(Clicks(), before);
  }
}

}  // namespace
