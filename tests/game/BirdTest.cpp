/*
 * Exercises a bird built from its template in a live scene: which state object each value yields,
 * how the two sprite copies follow one alpha, and what becomes of a piece that is pooled while it
 * moves. The fixture builds one bird and one place as roots of a fresh scene, and the first three
 * tests work on that pair. The last test takes its own bird and box from the pool and runs both
 * through the same steps, moving time on with Tick.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/birds/Bird.h"
#include "game/birds/states/ABirdState.h"
#include "game/board/Place.h"
#include "game/board/PlaceTemplate.h"
#include "game/core/Singleton.h"
#include "game/scene/GameScenes.h"

namespace {

using namespace game;

class BirdTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Singletons outlive a single test, so they are dropped before the scenes are registered and
    // the pieces built. TearDown drops them again before the base fixture's own teardown.
    SingletonRegistry::ResetAll();
    RegisterGameScenes(E());
    engine::Scene& s = NewScene();
    bird = s.AddRoot(BuildBirdTemplate())->GetComponent<Bird>();
    place = s.AddRoot(BuildPlaceTemplate())->GetComponent<Place>();
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    EngineFixture::TearDown();
  }
  Bird* bird = nullptr;
  Place* place = nullptr;
};

// Values entered through the wrong form make the neutral state.
TEST_F(BirdTest, EachValueMakesItsStateAndTheWrongFormTheNeutralOne) {
  struct Case {
    eBirdState value;
    bool withPlace;
    eBirdState reports;
  };
  // A value goes wrong in two ways: Merging needs a place and gets none, Idle takes none and gets
  // one. The last two rows, 34 and -1, lie outside the range 1 to 18 that the loop below covers.
  const Case cases[] = {
      {eBirdState::Merging, false, eBirdState::None},
      {eBirdState::Idle, true, eBirdState::None},
      {eBirdState::CheckBird, false, eBirdState::None},
      {eBirdState::Sell, true, eBirdState::None},
      {eBirdState::RunMerging, true, eBirdState::None},
      {eBirdState::TutorialEndRun, false, eBirdState::None},
      {eBirdState::TutorialIdle, false, eBirdState::TutorialIdle},
      {eBirdState::TutorialMerging, true, eBirdState::TutorialMerging},
      {eBirdState::TutorialRunMerging, true, eBirdState::None},
      {eBirdState(34), false, eBirdState::None},
      {eBirdState(-1), true, eBirdState::None},
  };
  for (const Case& c : cases) {
    auto state = c.withPlace ? bird->BirdStateContext->GetBirdState(c.value, place)
                             : bird->BirdStateContext->GetBirdState(c.value);
    EXPECT_EQ(state->State(), c.reports) << int(c.value) << (c.withPlace ? " with a place" : "");
  }
  // TakesPlace picks the right form for each value here, so every state must report itself.
  // RunMerging is the exception and reports None in this form too.
  for (int v = 1; v <= 18; ++v) {
    const auto s = eBirdState(v);
    auto state =
        TakesPlace(s) ? bird->BirdStateContext->GetBirdState(s, place) : bird->BirdStateContext->GetBirdState(s);
    EXPECT_EQ(state->State(), s == eBirdState::RunMerging ? eBirdState::None : s) << v;
  }
}

TEST_F(BirdTest, EnteringAStateAgainMakesAFreshObject) {
  bird->BirdStateContext->SetState(eBirdState::None);
  const ABirdState* first = bird->BirdStateContext->BirdState();
  bird->BirdStateContext->SetState(eBirdState::None);
  // The old pointer is only compared, never followed, because its state may be gone by now. The
  // addresses are sure to differ only while the old state still lives when the new one is made.
  EXPECT_NE(bird->BirdStateContext->BirdState(), first);
  EXPECT_EQ(bird->GetNowState(), eBirdState::None);
}

TEST_F(BirdTest, TheRightCopyShowsOnlyAtFullAlpha) {
  const struct { float alpha, left, right; } cases[] = {{0, 0, 0}, {0.5f, 0.5f, 0}, {0.999f, 0.999f, 0}, {1, 1, 1}};
  for (const auto& c : cases) {
    bird->ChangeSpriteAlpha(c.alpha);
    EXPECT_FLOAT_EQ(bird->leftCopy->color.a, c.left) << c.alpha;
    EXPECT_FLOAT_EQ(bird->rightCopy->color.a, c.right) << c.alpha;
  }
}

}  // namespace

#include "game/board/Box.h"
#include "game/resources/PoolSystem.h"

namespace {

// A bird or a box given back to the pool while it still slides home: the slide's end used
// to switch the pooled object to Idle, and the next one handed out began in its old state.
TEST_F(BirdTest, APieceGivenBackMidSlideStaysNeutralAndComesBackNeutral) {
  PoolSystem* pool = PoolSystem::Instance();
  // Gives the request at most five ticks. A piece that has not arrived by then comes back as
  // nullptr.
  auto take = [&](auto get) {
    for (int i = 0; i < 5 && get.IsPending(); ++i) Tick();
    return get.IsDone() ? get.Value() : nullptr;
  };
  // The take functions fill these and the other functions read them by reference, so take must run
  // before slide, giveBack or stateNow.
  Bird* b = nullptr;
  Box* x = nullptr;
  struct Piece {
    const char* name;
    std::function<engine::SceneObject*()> take;  // from the pool
    std::function<void()> slide, giveBack;
    std::function<int()> stateNow;  // 0: the neutral state
  };
  const Piece pieces[] = {
      {"Bird",
       [&] { return (b = take(pool->Get<Bird>(eBundle::Game, "Bird", ".prefab", nullptr))) ? &b->Object() : nullptr; },
       [&] { b->SetState(eBirdState::MoveToPlace); }, [&] { b->MoveOut(); }, [&] { return int(b->GetNowState()); }},
      {"Box",
       [&] { return (x = take(pool->Get<Box>(eBundle::Game, "Box", ".prefab", nullptr))) ? &x->Object() : nullptr; },
       [&] { x->SetState(eBoxState::MoveToPlace); }, [&] { x->MoveOutGame(); }, [&] { return int(x->StateNow()); }},
  };
  for (const Piece& p : pieces) {
    engine::SceneObject* first = p.take();
    ASSERT_NE(first, nullptr) << p.name;
    p.slide();
    // Proves that the slide really began; without this, the neutral checks below would pass on a
    // piece that never left neutral.
    ASSERT_NE(p.stateNow(), 0) << p.name;
    p.giveBack();
    EXPECT_EQ(p.stateNow(), 0) << p.name << " in the pool";
    Tick(30);  // past the end of the slide
    EXPECT_EQ(p.stateNow(), 0) << p.name << " after its slide would have ended";
    // The same address shows that the pool handed out the very piece that was given back, so the
    // state check after it is about a reused object.
    EXPECT_EQ(p.take(), first) << p.name;
    EXPECT_EQ(p.stateNow(), 0) << p.name << " handed out again";
  }
}

}  // namespace
