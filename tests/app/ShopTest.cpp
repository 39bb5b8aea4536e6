// The shop in the real game, opened as the HUD's button opens it, on a save of a player at
// level 8 whose highest bird is Bird1_8: which offers each row shows, what a buy takes
// (the discounted price exactly, the whole money when it is exactly the price), when the
// upgrade offer may follow a buy and what each answer leaves on the board, and a free bird
// granted on a board that filled while the video played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "app/GameInstance.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "game/birds/Bird.h"
#include "game/board/Box.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/economy/ValueSystem.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/ui/Button_Stan.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/ElementShop.h"
#include "game/ui/popups/PopupAdsUpgrade.h"
#include "game/ui/popups/PopupShop.h"

namespace {

using game::BigFloat;
using game::ElementShop;
using game::eUI;
using game::PlayerDataSystem;
using game::UIStation;

constexpr int kFramesPerSecond = 60;

class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(testing_support::BuiltCatalog()); }
  void TearDown() override { game.reset(); }
  void Start(const std::filesystem::path& catalog) {
    app::InstanceSetup setup;
    setup.options.headless = true;
    setup.options.seed = 7;
    setup.options.lang = "en_US";
    setup.options.now = engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
    setup.options.dev = true;
    setup.catalog = catalog;
    setup.dataFolder = testing_support::FreshFolder("shop");
    setup.options.dataDir = setup.dataFolder.string();
    // Both slots hold the player's save, as a phone that saved twice would.
    const auto save = engine::ReadWholeFile(std::string(FEATHERLOOP_TEST_DATA) + "/scenarios/saves/shop.json");
    ASSERT_TRUE(save);
    for (const char* slot : {"GameSave1.dat", "GameSave2.dat"}) std::ofstream(setup.dataFolder / slot) << *save;
    game = std::make_unique<app::GameInstance>(std::move(setup));
    for (int i = 0; i < 600 && !Started(); ++i) Tick();
    ASSERT_TRUE(Started());
  }
  bool Started() const { return game::GameSystem::HasInstance() && game::GameSystem::Instance()->IsStarted(); }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) game->Engine().Tick(1.0 / kFramesPerSecond);
  }
  void TickSeconds(float seconds) { Tick(int(seconds * kFramesPerSecond + 0.5f)); }
  // The phone's house video plays for five seconds; its reward is granted a frame after
  // it closes. False when it was not within seconds.
  template <class Done>
  bool TickUntil(Done done, float seconds = 8) {
    for (int i = 0; i < int(seconds * kFramesPerSecond) && !done(); ++i) Tick();
    return done();
  }

  game::PopupShop* OpenShop() {
    UIStation::Queue(eUI::Shop);
    for (int i = 0; i < 10 && !UIStation::IsOpen(eUI::Shop); ++i) Tick();
    if (!UIStation::IsOpen(eUI::Shop)) return nullptr;
    auto* shop = static_cast<game::PopupShop*>(UIStation::Instance()->collection.at(eUI::Shop));
    return shop->IsBuilt() ? shop : nullptr;
  }
  ElementShop& Row(const std::string& id) {
    ElementShop* row = shop->Row(id);
    EXPECT_NE(row, nullptr) << id;
    return *row;
  }
  game::PopupAdsUpgrade* Upgrade() const {
    if (!UIStation::IsOpen(eUI::AdsUpgrade)) return nullptr;
    return static_cast<game::PopupAdsUpgrade*>(UIStation::Instance()->collection.at(eUI::AdsUpgrade));
  }
  static game::PlaceGroup& Board() { return *game::GameSystem::Board(); }
  static BigFloat Money() { return game::ValueSystem::Instance().Money(); }
  static int CountBirds(const std::string& id) {
    int count = 0;
    for (const game::Place* p : Board().Places) count += p->Bird && p->Bird->ID == id;
    return count;
  }
  static game::Place* PlaceOfBox(game::eBoxType type) {
    for (game::Place* p : Board().Places)
      if (p->Box && p->Box->BoxType == type) return p;
    return nullptr;
  }
  void FillBoard() {
    for (game::Place* p : Board().ListEmptyPlace()) (void)p->CloneBird("Bird1_1", false, true);
    Tick();
    ASSERT_TRUE(Board().IsFull());
  }
  // A bird leaves its place as a sale would (without the pay).
  void TakeOff(game::Place& place) {
    game::Bird* bird = place.Bird;
    ASSERT_NE(bird, nullptr);
    PlayerDataSystem::Instance().SetPlaceStateEmpty(place.PlaceID, true);
    place.SetBird(nullptr, true);
    bird->SetPlace(nullptr);
    bird->MoveOut();
  }
  // Buys from the row until the upgrade offer follows a buy, taking each bought bird off
  // again; nullptr when it never did.
  game::PopupAdsUpgrade* BuyUntilOffered(const std::string& id, int tries) {
    game::ValueSystem::Instance().SetMoney(BigFloat::Parse("1000000000"));
    for (int i = 0; i < tries; ++i) {
      const std::vector<game::Place*> empty = Board().ListEmptyPlace();
      Row(id).ButtonBuy->Click();
      Tick();
      if (game::PopupAdsUpgrade* offer = Upgrade()) return offer;
      for (game::Place* p : empty)
        if (p->Bird) TakeOff(*p);
    }
    return nullptr;
  }

  std::unique_ptr<app::GameInstance> game;
  game::PopupShop* shop = nullptr;
};

TEST_F(ShopTest, EachRowShowsTheLockOrItsOffersByTheHighestBirdAndNeverTheDiscountButtonWithItsTag) {
  ASSERT_TRUE(shop = OpenShop());
  struct Case {
    const char* name;
    const char* row;
    const char* maxBird;
    bool discount;  // a watched discount waits
    bool locked, free, discountButton, tag;
  };
  // Bird1_7 unlocks with Bird1_9 (not had) and offers its discount for Bird1_10; Bird1_5
  // offers its discount for Bird1_8; Bird1_3 its free bird for Bird1_8.
  const Case cases[] = {
      {"locked: its offers stay hidden though the highest bird matches", "Bird1_7", "Bird1_10", false, true, false,
       false, false},
      {"locked with a discount waiting: no tag either", "Bird1_7", "Bird1_10", true, true, false, false, false},
      {"unlocked with a discount waiting: the tag instead of the button", "Bird1_5", "Bird1_8", true, false, false,
       false, true},
      {"unlocked without: the discount button by the highest bird", "Bird1_5", "Bird1_8", false, false, false, true,
       false},
      {"unlocked without, another highest bird: no button", "Bird1_5", "Bird1_7", false, false, false, false, false},
      {"the free bird by the highest bird", "Bird1_3", "Bird1_8", false, false, true, false, false},
      {"the free bird beside a waiting discount", "Bird1_3", "Bird1_8", true, false, true, false, true},
      {"no offer for another highest bird", "Bird1_4", "Bird1_8", false, false, false, false, false},
  };
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    players.SetMaxBird(c.maxBird);
    players.SetBirdBuyStateDiscount(c.row, c.discount);
    ElementShop& row = Row(c.row);
    row.Show();
    EXPECT_EQ(row.Locked(), c.locked);
    EXPECT_EQ(row.FreeOffered(), c.free);
    EXPECT_EQ(row.DiscountOffered(), c.discountButton);
    EXPECT_EQ(row.TagShown(), c.tag);
    players.SetBirdBuyStateDiscount(c.row, false);
  }
  // Whatever the highest bird and the discount, no row shows the button and the tag.
  for (const char* maxBird : {"Bird1_4", "Bird1_6", "Bird1_8"})
    for (bool discount : {false, true})
      for (ElementShop* row : shop->ElementShops) {
        players.SetMaxBird(maxBird);
        players.SetBirdBuyStateDiscount(row->ID, discount);
        row->Show();
        EXPECT_FALSE(row->DiscountOffered() && row->TagShown()) << row->ID << " " << maxBird;
      }
}

TEST_F(ShopTest, TheUnlockLabelIsEmptyForARowAlwaysForSaleAndTheUnlockingBirdsLevelOtherwise) {
  ASSERT_TRUE(shop = OpenShop());
  EXPECT_EQ(Row("Bird1_1").TextUnlockLevel->text, "");
  EXPECT_FALSE(Row("Bird1_1").Locked());
  EXPECT_EQ(Row("Bird1_3").TextUnlockLevel->text, "5");
  EXPECT_EQ(shop->ElementShops.size(), 40u);
}

TEST_F(ShopTest, ADiscountedBuyTakesTheRoundedPriceExactlyAndTheNextPriceIsTheFullGrownOne) {
  ASSERT_TRUE(shop = OpenShop());
  struct Case {
    const char* row;
    const char* discounted;  // 80 % of the price, rounded
    const char* grown;       // the table price grown by one more buy
  };
  // Bird1_1 was bought three times: 960 × 1.07³ = 1176.05 → 1176, of which 80 % is 940.8.
  const Case cases[] = {{"Bird1_1", "941", "1258"}, {"Bird1_5", "20800", "30550"}};
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    players.SetBirdBuyStateDiscount(c.row, true);
    ElementShop& row = Row(c.row);
    row.Show();
    ASSERT_EQ(row.Cost(), BigFloat::Parse(c.discounted));
    const BigFloat before = Money();
    const int birds = CountBirds(c.row);
    row.ButtonBuy->Click();
    Tick();
    EXPECT_EQ(CountBirds(c.row), birds + 1);
    EXPECT_EQ(before - Money(), BigFloat::Parse(c.discounted));
    EXPECT_EQ(row.Cost(), BigFloat::Parse(c.grown));
    EXPECT_FALSE(players.GetBirdBuyState(c.row).HaveDiscount);
    EXPECT_FALSE(row.TagShown());
    EXPECT_FALSE(players.HasUnsavedChanges());
  }
}

TEST_F(ShopTest, ABuyWithMoneyExactlyThePriceSucceedsAndOneCoinLessBuysNothing) {
  ASSERT_TRUE(shop = OpenShop());
  ElementShop& row = Row("Bird1_4");
  const BigFloat price = row.Cost();
  game::ValueSystem::Instance().SetMoney(price - BigFloat(1));
  Tick();
  EXPECT_FALSE(row.CanBuy());
  row.Buy();
  Tick();
  EXPECT_EQ(CountBirds("Bird1_4"), 0);
  game::ValueSystem::Instance().SetMoney(price);
  Tick();
  EXPECT_TRUE(row.CanBuy());
  row.ButtonBuy->Click();
  Tick();
  EXPECT_EQ(CountBirds("Bird1_4"), 1);
  EXPECT_EQ(Money(), BigFloat(0));
  EXPECT_EQ(PlayerDataSystem::Instance().GetBirdBuyState("Bird1_4").MoneyTimes, 1);
}

TEST_F(ShopTest, TheUpgradeIsOfferedOnlyAfterBuyingARowThatTheHighestBirdUnlocks) {
  ASSERT_TRUE(shop = OpenShop());
  int offered5 = 0, offered6 = 0;
  // Bird1_5 unlocks with Bird1_7, Bird1_6 with Bird1_8 (the highest bird); a quarter of
  // the buys may be offered the upgrade.
  for (int i = 0; i < 200; ++i) {
    auto five = Row("Bird1_5").CanUpgrade();
    auto six = Row("Bird1_6").CanUpgrade();
    ASSERT_TRUE(five.IsDone() && six.IsDone());
    offered5 += five.Value();
    offered6 += six.Value();
  }
  EXPECT_EQ(offered5, 0);
  EXPECT_GT(offered6, 20);
  EXPECT_LT(offered6, 80);
  EXPECT_EQ(BuyUntilOffered("Bird1_5", 12), nullptr);
  EXPECT_NE(BuyUntilOffered("Bird1_6", 30), nullptr);
}

TEST_F(ShopTest, DecliningTheUpgradeKeepsTheBoughtBirdAndTheShop) {
  ASSERT_TRUE(shop = OpenShop());
  game::PopupAdsUpgrade* offer = BuyUntilOffered("Bird1_6", 30);
  ASSERT_NE(offer, nullptr);
  game::Bird* bird = offer->Bird.Get();
  ASSERT_NE(bird, nullptr);
  game::Place* place = bird->Place;
  TickSeconds(1.5f);  // the two birds take turns meanwhile
  EXPECT_NE(offer->NowBird(), nullptr);
  EXPECT_NE(offer->NewBird(), nullptr);
  offer->ButtonX->Click();
  Tick();
  EXPECT_EQ(Upgrade(), nullptr);
  EXPECT_TRUE(UIStation::IsOpen(eUI::Shop));
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->Bird, bird);
  EXPECT_EQ(bird->ID, "Bird1_6");
  EXPECT_EQ(PlaceOfBox(game::eBoxType::AdsUpgrade), nullptr);
}

TEST_F(ShopTest, AGrantedUpgradeReplacesTheBirdByABoxOfTheNextKindAndClosesTheShop) {
  ASSERT_TRUE(shop = OpenShop());
  game::PopupAdsUpgrade* offer = BuyUntilOffered("Bird1_6", 30);
  ASSERT_NE(offer, nullptr);
  const int birds = CountBirds("Bird1_6");
  offer->ButtonAds->Click();
  ASSERT_TRUE(TickUntil([] { return PlaceOfBox(game::eBoxType::AdsUpgrade) != nullptr; }));
  EXPECT_EQ(CountBirds("Bird1_6"), birds - 1);
  const game::Place* box = PlaceOfBox(game::eBoxType::AdsUpgrade);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Box->BirdID, "Bird1_7");
  // The upgrade plays; the back key waits for it.
  game->Engine().input.PushBack();
  Tick();
  EXPECT_NE(Upgrade(), nullptr);
  TickSeconds(3.5f);
  EXPECT_EQ(Upgrade(), nullptr);
  EXPECT_FALSE(UIStation::IsOpen(eUI::Shop));
  EXPECT_TRUE(UIStation::Instance()->uiLineUp->Queued().empty());
  const game::PlaceSaveState& record = PlayerDataSystem::Instance().GetPlaceState(box->PlaceID);
  EXPECT_EQ(record.BoxType, game::eBoxType::AdsUpgrade);
}

// The bought bird merged or sold during the video and the board full since: the upgrade's
// box waits as a free bird's does, instead of finding no place and dropping nothing.
TEST_F(ShopTest, AnUpgradeGrantedAfterTheBirdLeftOntoAFullBoardWaitsForTheFirstPlaceThatFrees) {
  ASSERT_TRUE(shop = OpenShop());
  game::PopupAdsUpgrade* offer = BuyUntilOffered("Bird1_6", 30);
  ASSERT_NE(offer, nullptr);
  for (game::Place* p : Board().Places)
    if (p->Bird && p->Bird->ID == "Bird1_6") TakeOff(*p);
  FillBoard();
  offer->ButtonAds->Click();
  ASSERT_TRUE(TickUntil([] { return !PlayerDataSystem::Instance().WaitingBoxes().empty(); }));
  const std::map<int, game::WaitingBox>& waiting = PlayerDataSystem::Instance().WaitingBoxes();
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting.begin()->second.BoxType, game::eBoxType::AdsUpgrade);
  EXPECT_EQ(waiting.begin()->second.BirdID, "Bird1_7");
  game::Place& freed = *Board().Places[2];
  TakeOff(freed);
  Tick();
  ASSERT_NE(freed.Box, nullptr);
  EXPECT_EQ(freed.Box->BirdID, "Bird1_7");
}

// The box used to find no empty place and nothing dropped: the video was watched for
// nothing.
TEST_F(ShopTest, AFreeBirdGrantedOnABoardThatFilledMeanwhileWaitsForTheFirstPlaceThatFrees) {
  ASSERT_TRUE(shop = OpenShop());
  ElementShop& row = Row("Bird1_3");
  ASSERT_TRUE(row.FreeOffered());
  row.ButtonFree->Click();
  Tick();
  FillBoard();  // while the video plays
  ASSERT_TRUE(TickUntil([] { return !PlayerDataSystem::Instance().WaitingBoxes().empty(); }));
  Tick(2);
  EXPECT_TRUE(UIStation::IsOpen(eUI::NoSpace));
  EXPECT_TRUE(UIStation::IsOpen(eUI::Shop));
  ASSERT_EQ(PlayerDataSystem::Instance().WaitingBoxes().size(), 1u);
  EXPECT_FALSE(PlayerDataSystem::Instance().HasUnsavedChanges());
  game::Place& freed = *Board().Places[5];
  TakeOff(freed);
  Tick();
  ASSERT_NE(freed.Box, nullptr);
  EXPECT_EQ(freed.Box->BoxType, game::eBoxType::AdsFree);
  EXPECT_EQ(freed.Box->BirdID, "Bird1_3");
  EXPECT_TRUE(PlayerDataSystem::Instance().WaitingBoxes().empty());
  EXPECT_EQ(PlayerDataSystem::Instance().GetPlaceState(5).BoxType, game::eBoxType::AdsFree);
  EXPECT_FALSE(PlayerDataSystem::Instance().HasUnsavedChanges());
}

// A catalog that is the built one but for its shop table.
std::filesystem::path CatalogWithShopTable(const std::string& editedTable) {
  namespace fs = std::filesystem;
  const fs::path built = testing_support::BuiltCatalog();
  const fs::path root = testing_support::FreshFolder("shop-catalog");
  // Links to each file, in folders of its own (the catalog lists its folders' files).
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(built)) {
    const fs::path to = root / e.path().lexically_relative(built);
    if (e.is_directory())
      fs::create_directories(to);
    else if (e.path().filename() != "ShopTable.json")
      fs::create_symlink(e.path(), to);
  }
  std::ofstream(root / "Table" / "ShopTable.json") << editedTable;
  return root;
}

TEST_F(ShopTest, ARowNamingABirdTheBirdTableLacksIsLeftOutWithOneErrorAndTheRestWorks) {
  game.reset();
  const std::string table = R"({
    "Bird1_1": {"Stage": 1, "Cost": "100", "Unlock": "None", "AdsDiscount": "Bird1_4", "AdsFree": "Bird1_6"},
    "Bird9_9": {"Stage": 1, "Cost": "500", "Unlock": "None", "AdsDiscount": "Bird1_8", "AdsFree": "Bird1_8"},
    "Bird1_2": {"Stage": 1, "Cost": "224", "Unlock": "Bird1_4", "AdsDiscount": "Bird1_5", "AdsFree": "Bird1_7"}
  })";
  Start(CatalogWithShopTable(table));
  engine::LogCapture log;
  ASSERT_TRUE(shop = OpenShop());
  ASSERT_EQ(shop->ElementShops.size(), 2u);
  EXPECT_EQ(shop->ElementShops[0]->ID, "Bird1_1");
  EXPECT_EQ(shop->ElementShops[1]->ID, "Bird1_2");
  const std::vector<std::string> errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Bird9_9"), std::string::npos) << errors[0];
  // The second row stands where the left-out one would have: no gap in the list.
  EXPECT_EQ(shop->ElementShops[1]->Object().GetComponent<engine::RectTransform>()->anchoredPosition.y,
            -game::PopupShop::kRowHeight * 1.5f);
  const BigFloat before = Money();
  shop->ElementShops[1]->ButtonBuy->Click();
  Tick();
  EXPECT_EQ(before - Money(), BigFloat(224));
  EXPECT_EQ(CountBirds("Bird1_2"), 2);
}

// The shop's panel covers the world, so a sparkle drawn there would burst out of sight: it
// is drawn by the popup's canvas after the list, where the bought row's button stands,
// scrolled or not, and goes back to the pool once played.
TEST_F(ShopTest, ABuysSparkleBurstsFromTheBoughtRowsButtonOverTheShopsPanel) {
  ASSERT_TRUE(shop = OpenShop());
  TickSeconds(1);  // the panel has grown to its size
  game::ValueSystem::Instance().SetMoney(BigFloat::Parse("1000000"));
  const engine::SceneObject* list = shop->group->Find("ScrollView");
  ASSERT_NE(list, nullptr);
  struct Case {
    const char* row;
    float scrolled;  // canvas units the list is scrolled down
  };
  for (const Case& c : {Case{"Bird1_1", 0}, Case{"Bird1_4", 2.5f * game::PopupShop::kRowHeight}}) {
    SCOPED_TRACE(c.row);
    shop->content->anchoredPosition.y = c.scrolled;
    Tick();
    const engine::Vec2 button = Row(c.row).ButtonBuy->Object().GetComponent<engine::RectTransform>()->ScreenCenter();
    Row(c.row).ButtonBuy->Click();
    Tick();
    ASSERT_EQ(CountBirds(c.row), 1);
    engine::SceneObject* sparkle = shop->group->Find("ParticleShopBuy");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->ActiveInHierarchy());
    EXPECT_GT(sparkle->SiblingIndex(), list->SiblingIndex());
    EXPECT_EQ(sparkle->SiblingIndex(), int(shop->group->ChildCount()) - 1);
    const auto* emitter = sparkle->GetComponent<engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_FALSE(emitter->drawInWorld);
    EXPECT_GT(emitter->AliveCount(), 0);
    ASSERT_NE(sparkle->GetComponent<engine::UiParticles>(), nullptr);
    const engine::Vec2 at = sparkle->GetComponent<engine::RectTransform>()->ScreenCenter();
    EXPECT_NEAR(at.x, button.x, 1);
    EXPECT_NEAR(at.y, button.y, 1);
    TickSeconds(1.5f);
    EXPECT_FALSE(sparkle->ActiveSelf());
  }
}

}  // namespace
