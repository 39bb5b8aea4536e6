// Which decorations the player has, asked of the save's flag set: every bit asked for must
// be owned, asking for none is always true, and bits that name no decoration (from a later
// version of the game) are never owned, whatever the save holds.
#include <gtest/gtest.h>

#include "../support/GameDataFixture.h"
#include "game/save/eFeatureDeco.h"
#include "game/track/BackgroundSystem.h"
#include "game/track/LapProfit.h"

namespace {

using game::BackgroundSystem;

class DecorationFlagsTest : public testing_support::GameDataFixture {};

TEST_F(DecorationFlagsTest, HadFurnitureWantsEveryBitAskedFor) {
  struct Case {
    int owned, asked;
    bool had;
  };
  const Case cases[] = {
      {0, game::FeatureDecoNone, true},
      {game::kAllFeatureDecos, game::FeatureDecoNone, true},
      {0, game::BirdHome | game::Shed, false},
      {game::BirdHome, game::BirdHome | game::Shed, false},
      {game::Shed, game::BirdHome | game::Shed, false},
      {game::BirdHome | game::Shed, game::BirdHome | game::Shed, true},
      {game::BirdHome | game::Shed | 128, game::BirdHome, true},
      {128, 128, false},
      {game::TrackLand | 128, game::TrackLand | 128, false},
  };
  for (const Case& c : cases) {
    game::PlayerDataSystem::Instance().Data().FeatureDeco = c.owned;
    EXPECT_EQ(BackgroundSystem::HadFurniture(c.asked), c.had) << "owned " << c.owned << ", asked " << c.asked;
  }
}

TEST_F(DecorationFlagsTest, AClaimKeepsTheBitsNoDecorationHas) {
  game::PlayerDataSystem& players = game::PlayerDataSystem::Instance();
  players.Data().FeatureDeco = 1024;
  players.AddFeatureDeco(game::Forest);
  EXPECT_EQ(players.FeatureDeco(), 1024 | game::Forest);
  EXPECT_EQ(game::LapProfit::DecorationFactor(players.FeatureDeco()), game::BigFloat::Parse("1.1"));
}

TEST(DecorationNamesTest, EachDecorationIsFoundByItsName) {
  for (game::eFeatureDeco deco : game::kFeatureDecos)
    EXPECT_EQ(game::FeatureDecoByName(game::FeatureDecoName(deco)), deco) << game::FeatureDecoName(deco);
  EXPECT_FALSE(game::FeatureDecoByName("None").has_value());
  EXPECT_FALSE(game::FeatureDecoByName("Garden").has_value());
}

}  // namespace
