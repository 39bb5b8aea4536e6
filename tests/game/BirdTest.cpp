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
