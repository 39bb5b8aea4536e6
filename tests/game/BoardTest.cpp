/*
 * Tests the board of places and the running track above it, mostly by setting the player's level
 * and reading back what was laid out. Board builds a PlaceGroup for a level and ticks until it is
 * ready; the track tests share that fixture and add a track of their own. The level has to be set
 * before Init or AddPlace, since both lay the places out by it. Later tests follow a money text
 * through the pool and a runner through one paid lap.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "engine/core/ColorContrast.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/PreLoadSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameScenes.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/track/BirdFlyGroup.h"

namespace {

using namespace game;

// Runs each test in an empty scene with a settings store of its own, so that neither saved
// settings nor singletons carry over from one test to the next.
class BoardTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SingletonRegistry::ResetAll();
    // The store is put in place before the player data is initialised, so that nothing set up here
    // starts on another store.
    SettingsSystem::UseStore(&store);
    RegisterGameScenes(E());
    E().scenes.Register(7, "BoardTest", [](engine::Scene&) {});
    E().scenes.LoadSceneNow(7);
    PlayerDataSystem::Instance().Init();
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    // The singletons go first, then the engine, and the store is let go last. It is a member of
    // this fixture, so the settings must not point at it once the fixture is gone.
    engine_.reset();
    SettingsSystem::UseStore(nullptr);
  }
  // Building may take several ticks, so this waits for up to five. In the tests below, levels 1, 5
  // and 7 give 4, 8 and 10 places, three more than the level.
  PlaceGroup* Board(int level) {
    ValueSystem::Instance().SetLevel(level);
    auto* board = E().scenes.ActiveScene()->CreateRoot("PlaceGroup")->AddComponent<PlaceGroup>();
    board->Init();
    for (int i = 0; i < 5 && board->IsBuilding(); ++i) Tick();
    return board;
  }
  engine::Vec3 At(PlaceGroup* b, int i) { return b->Places[size_t(i)]->Object().LocalPosition(); }
  engine::SettingsStore store;
};

TEST_F(BoardTest, ARestoredBoardHasItsLevelsPlacesInOrder) {
  PlaceGroup* board = Board(5);
  ASSERT_EQ(board->Places.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(board->Places[size_t(i)]->PlaceID, i);
    EXPECT_EQ(board->Places[size_t(i)]->Object().Name(), std::to_string(i));
    EXPECT_FLOAT_EQ(board->Places[size_t(i)]->Object().LocalScale().x, 0.9f);
  }
  EXPECT_EQ(At(board, 7), (engine::Vec3{1.5f, 3.5f, 0}));
  EXPECT_TRUE(board->ListEmptyPlace().size() == 8u && !board->IsFull());
}

// At level 7 the top row holds places 8 and 9. The eleventh place turns it into a row of three at
// x -2, 0 and 2, so the two old places must move and all three shrink to 0.65.
TEST_F(BoardTest, LevellingFromSevenToEightAddsThePlaceAndMakesTheTopRowThree) {
  PlaceGroup* board = Board(7);
  ASSERT_EQ(board->Places.size(), 10u);
  ValueSystem::Instance().SetLevel(8);
  board->AddPlace();
  Tick(3);
  ASSERT_EQ(board->Places.size(), 11u);
  EXPECT_EQ(At(board, 10), (engine::Vec3{2, 4, 0}));
  EXPECT_EQ(At(board, 8), (engine::Vec3{-2, 4, 0}));
  EXPECT_EQ(At(board, 9), (engine::Vec3{0, 4, 0}));
  for (int i : {8, 9, 10}) EXPECT_FLOAT_EQ(board->Places[size_t(i)]->Object().LocalScale().x, 0.65f);
  // Skips from 8 straight to 13, so AddPlace is called at a level past the last one that changes
  // the board.
  ValueSystem::Instance().SetLevel(13);
  board->AddPlace();
  Tick(3);
  EXPECT_EQ(board->Places.size(), 11u);  // beyond 12 nothing grows
}

TEST_F(BoardTest, LevellingFromOneToTwoLaysTheOldPlacesOutAgain) {
  PlaceGroup* board = Board(1);
  ASSERT_EQ(board->Places.size(), 4u);
  EXPECT_EQ(At(board, 3), (engine::Vec3{1.5f, 2, 0}));
  ValueSystem::Instance().SetLevel(2);
  board->AddPlace();
  Tick(3);
  ASSERT_EQ(board->Places.size(), 5u);
  // Place 3 is an old one: it moves from (1.5, 2) down to (1.75, 0), while the new place 4 takes
  // the top alone. Adding a place can thus shift places that already exist.
  EXPECT_EQ(At(board, 3), (engine::Vec3{1.75f, 0, 0}));
  EXPECT_EQ(At(board, 4), (engine::Vec3{0, 3.1f, 0}));
}

TEST_F(BoardTest, TheDropTargetIsTheNearestTouchedPlaceAndTheEarlierOnATie) {
  PlaceGroup* board = Board(1);  // places at (-1.5, -2), (1.5, -2), (-1.5, 2), (1.5, 2), 2.2 wide
  auto* probe = E().scenes.ActiveScene()->CreateRoot("Probe")->AddComponent<engine::BoxCollider2D>();
  probe->size = {1, 1};
  // Moves the probe as well as passing the point, because the collider decides which places are
  // touched and the point which of them is nearest. With half sizes of 0.5 and 1.1, a probe
  // touches a place up to 1.6 from its centre on each axis: from y 2 that reaches 3.6 but not
  // 3.61.
  const auto drop = [&](float x, float y) {
    probe->Object().SetPosition({x, y, 0});
    return board->GetOnPlace(*probe, {x, y, 0});
  };
  EXPECT_EQ(drop(-1.4f, -1.9f), board->Places[0]);
  EXPECT_EQ(drop(0, -2), board->Places[0]);        // over both, equally near: the earlier
  EXPECT_EQ(drop(0.1f, -2), board->Places[1]);     // over both, nearer the second
  EXPECT_EQ(drop(-1.5f, 3.6f), board->Places[2]);  // edges just touch
  EXPECT_EQ(drop(-1.5f, 3.61f), nullptr);
  EXPECT_EQ(drop(5, 5), nullptr);
}

// A stuck board (no free place, no merge left) is what the sell area and the sale lesson
// watch for; the lowest bird is the one the lesson points at.
TEST_F(BoardTest, StuckBoardAndLowestBird) {
  PlaceGroup* board = Board(1);
  (void)ResourceStation::Instance().LoadJson<BirdTable>();  // the preload's part
  Tick();
  // Owns the birds, while the places hold plain pointers to them. Each fill destroys the previous
  // set and then points every place at a new bird or at nothing.
  std::vector<std::unique_ptr<engine::SceneObject>> birds;
  const auto fill = [&](std::vector<const char*> ids) {
    birds.clear();
    for (size_t i = 0; i < board->Places.size(); ++i) {
      Place* p = board->Places[i];
      p->Bird = nullptr;
      // A list shorter than the board, or a null in it, leaves that place empty.
      if (i >= ids.size() || !ids[i]) continue;
      birds.push_back(BuildBirdTemplate());
      p->Bird = birds.back()->GetComponent<Bird>();
      p->Bird->ID = ids[i];
    }
  };
  struct Case {
    std::vector<const char*> ids;
    bool full, allDifferent;
    int lowest;  // index of the place with the lowest bird, -1 for none
  };
  // In the third row the three birds differ, yet allDifferent is false, because one empty place is
  // enough to make the board not stuck. In the last row there is no bird at all, so the lowest
  // place is null and counts as -1.
  const Case cases[] = {
      {{"Bird1_3", "Bird1_1", "Bird1_2", "Bird1_4"}, true, true, 1},
      {{"Bird1_3", "Bird1_2", "Bird1_2", "Bird1_4"}, true, false, 1},  // two alike: the earlier of the lowest
      {{"Bird1_3", nullptr, "Bird1_2", "Bird1_4"}, false, false, 2},
      {{}, false, false, -1},
  };
  for (const Case& c : cases) {
    fill(c.ids);
    EXPECT_EQ(board->IsFull(), c.full) << c.ids.size();
    EXPECT_EQ(board->IsAllDifferent(), c.allDifferent);
    Place* lowest = board->GetPlaceWithMinimumBird();
    EXPECT_EQ(lowest ? lowest->PlaceID : -1, c.lowest);
  }
  // The birds die with the vector at the end of the test, but the places live on in the scene
  // until TearDown, so they must let go first.
  for (Place* p : board->Places) p->Bird = nullptr;
}

// The level badge as it is drawn: the level's colour behind a number that reads on it.
TEST_F(BoardTest, EveryLevelsBadgeNumberReadsOnItsColour) {
  PlaceGroup* board = Board(1);
  Place* place = board->Places[0];
  auto bird = BuildBirdTemplate();
  place->Bird = bird->GetComponent<Bird>();
  // A font of its own, so that the badge does not wait for the preload's.
  place->badgeText->style.font = std::make_shared<engine::FontAsset>("none", nullptr);
  // Each round changes only the bird's ID and asks for the level again, so the badge must take
  // both its number and its colours from the ID.
  for (int level = 1; level <= 40; ++level) {
    place->Bird->ID = "Bird1_" + std::to_string(level);
    engine::Async<void> shown = place->ShowLevel();
    for (int i = 0; i < 5 && shown.IsPending(); ++i) Tick();
    ASSERT_TRUE(shown.IsDone());
    ASSERT_EQ(place->badgeText->text, std::to_string(level));
    EXPECT_GE(engine::ContrastRatio(place->badgeBackground->color, place->badgeText->style.color),
              LevelColorTable::MIN_DIGIT_CONTRAST)
        << "level " << level;
  }
  // The bird is owned by this test and is destroyed before the scene's place is.
  place->Bird = nullptr;
}

}  // namespace

namespace {

// Uses the board's fixture unchanged, so a track test can set levels and also put a board in the
// same scene.
class TrackGroupTest : public BoardTest {};

TEST_F(TrackGroupTest, RunPlacesFollowTheLevelUpToTen) {
  auto* track = BuildTrack(*E().scenes.ActiveScene()->CreateRoot("Root"));
  // The level is set after the track is built and nothing more is called on the track, so the
  // count, label and markers must follow the level by themselves.
  ValueSystem::Instance().SetLevel(1);
  EXPECT_EQ(track->canRunPlaceCount, 1);
  EXPECT_EQ(track->LabelRunNow->text, "0/1");
  EXPECT_FALSE(track->IsBonusProfit());
  EXPECT_FALSE(track->IsFull());
  EXPECT_EQ(track->markers[0]->color, engine::Color::White());
  EXPECT_EQ(track->markers[1]->color, engine::Color::Clear());
  ValueSystem::Instance().SetLevel(12);
  EXPECT_EQ(track->canRunPlaceCount, 10);
  EXPECT_EQ(track->LabelRunNow->text, "0/10");
  EXPECT_EQ(track->markers[9]->color, engine::Color::White());
}

TEST_F(TrackGroupTest, TheDropAreaLiesAboveTheBoardsTopRow) {
  auto* track = BuildTrack(*E().scenes.ActiveScene()->CreateRoot("Root"));
  PlaceGroup* board = Board(12);
  // Hit areas are tested rather than centres, so even the edge of a top place must stay clear of
  // the drop area; otherwise a bird dropped on the board could count as dropped on the track.
  for (Place* p : board->Places) EXPECT_FALSE(track->IsOnPlace(*p->hitArea)) << p->PlaceID;
  auto* probe = E().scenes.ActiveScene()->CreateRoot("Probe")->AddComponent<engine::BoxCollider2D>();
  probe->Object().SetPosition({1, 6.5f, 0});
  EXPECT_TRUE(track->IsOnPlace(*probe));
}

}  // namespace

#include "game/resources/PoolSystem.h"
#include "game/track/MoneyEarn.h"

namespace {

TEST_F(TrackGroupTest, AMoneyTextRisesFadesAndGoesBackToThePool) {
  PoolSystem* pool = PoolSystem::Instance();
  engine::Async<MoneyEarn*> get = pool->Get<MoneyEarn>(eBundle::Game, "MoneyEarn", ".prefab", nullptr);
  for (int i = 0; i < 3 && get.IsPending(); ++i) Tick();
  ASSERT_TRUE(get.IsDone());
  MoneyEarn* earn = get.Value();
  earn->Show({-4.4f, 6, 0}, BigFloat(5000));
  EXPECT_EQ(earn->LabelMoney->text, "<sprite=0>5000");
  // The text starts at (-4.4, 6), so after these ticks it has risen by 2 and stands 0.2 to the
  // right. The next 31 ticks see it switched off and returned to the pool.
  Tick(31);
  EXPECT_NEAR(earn->Object().Position().y, 8, 0.01);
  EXPECT_FLOAT_EQ(earn->Object().Position().x, -4.2f);
  Tick(31);
  EXPECT_FALSE(earn->Object().ActiveSelf());
  EXPECT_EQ(pool->FreeCount("MoneyEarn"), 1u);
}

}  // namespace

#include "game/scene/GameSystem.h"
#include "game/track/BackgroundSystem.h"
#include "game/track/BirdFly.h"

namespace {

// Level 1 allows one runner, so a single bird fills the track. The test then checks the income
// rate, the payment at the goal and the way back to the pool.
TEST_F(TrackGroupTest, ARunnerLapsPaysAtTheGoalAndLeaves) {
  engine::SceneObject* root = E().scenes.ActiveScene()->CreateRoot("Root");
  auto* track = BuildTrack(*root);
  ValueSystem::Instance().Init();
  GameSystem::Instance()->birdFlyGroup = track;
  // The goal the lap is paid at is the background's.
  GameSystem::Instance()->background = game::BuildBackground(*root);
  engine::Async<BirdFly*> in = track->MoveInBird("Bird1_1", engine::Vec3{0, 6.6f, 0});
  for (int i = 0; i < 5 && in.IsPending(); ++i) Tick();
  ASSERT_TRUE(in.IsDone());
  BirdFly* runner = in.Value();
  EXPECT_EQ(track->nowRunPlaceCount, 1);
  EXPECT_TRUE(track->IsFull());
  EXPECT_EQ(track->LabelRunNow->text, "1/1");
  EXPECT_EQ(ValueSystem::Instance().MoneyPer(), BigFloat(8));  // 4 / 10 s, raised to 1, x 8
  // Dropped over the upper bend, it first flies down to the top of the right straight.
  EXPECT_EQ(runner->GetState(), game::eBirdFlyState::Ready);
  // The flight takes about 2 s and one lap 13 s at speed 1; the goal is halfway up the
  // right straight.
  for (int i = 0; i < 60 * 16 && runner->laps == 0; ++i) Tick();
  // Running on past the goal shows that crossing it counts one lap and pays once, not on every
  // tick. The money is then the starting 2000 plus a single payment of 8.
  Tick(10);
  EXPECT_EQ(runner->laps, 1);
  EXPECT_EQ(ValueSystem::Instance().Money(), BigFloat(2000 + 8));
  track->MoveOutBird(runner);
  EXPECT_EQ(track->nowRunPlaceCount, 0);
  EXPECT_EQ(ValueSystem::Instance().MoneyPer(), BigFloat(0));
  EXPECT_EQ(PoolSystem::Instance()->FreeCount("BirdFly"), 1u);
  track->MoveOutBird(runner);  // no longer ours: nothing changes
  EXPECT_EQ(track->nowRunPlaceCount, 0);
}

}  // namespace
