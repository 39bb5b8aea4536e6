/*
 * Checks how resources travel from a catalog folder on disk to their users: tables, templates and
 * cached assets through ResourceStation, pooled objects through PoolSystem, and the start-up
 * preload that gives up on an empty catalog. The fixture writes the catalog first, then starts an
 * engine on it and registers the builder its Bird template names. Loads are asynchronous, so the
 * tests tick frames until an answer is there. Singletons outlive a single test, so they are reset
 * at both ends. The trail colour test needs no fixture and runs on the built catalog.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "game/localization/LabelLocalization.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/PreLoadSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"

namespace {

using namespace game;

// A small catalog of our own: two templates, a table, a text table.
class ResourcesTest : public testing_support::EngineFixture {
 protected:
  // The base SetUp is not called: the engine has to be made on this folder, after its files are
  // written.
  void SetUp() override {
    root = testing_support::FreshFolder("resources");
    std::filesystem::create_directories(root / "Template" / "Game");
    std::filesystem::create_directories(root / "Table");
    std::ofstream(root / "Template" / "Game" / "Bird.prefab") << R"({"builder": "Game_Bird"})";
    std::ofstream(root / "Template" / "Game" / "Readme.prefab") << R"({"note": "no builder"})";
    std::ofstream(root / "Table" / "BirdTable.json") << R"({"B1": {"Level": 1}})";
    std::ofstream(root / "Table" / "LocalizationTable.json")
        << R"({"Hi": {"EN": "Hi[r]you", "ZH_TW": "嗨", "ZH_CH": "嗨", "JP": "やあ"}})";
    SingletonRegistry::ResetAll();
    engine_ = MakeEngine(root);
    SettingsSystem::UseStore(&store);
    // The name must equal the "builder" value in Bird.prefab; that string is the only link between
    // the file and this function.
    E().templates.Register("Game_Bird", [] {
      auto o = std::make_unique<engine::SceneObject>("Bird");
      o->AddComponent<engine::Label>();
      return o;
    });
    NewScene();
  }
  void TearDown() override {
    // The engine goes first, while the settings store and the singletons are still there. Left to
    // the destructors it would go last, because engine_ belongs to the base class and store to
    // this one.
    engine_.reset();
    SettingsSystem::UseStore(nullptr);
    SingletonRegistry::ResetAll();
  }
  template <class T>
  T Await(engine::Async<T> a) {
    // Waits five frames at most, so a load that hangs fails the expectation instead of blocking
    // the run. The caller then gets an empty T, a null for pointers, and has to check it before
    // use.
    for (int i = 0; i < 5 && a.IsPending(); ++i) Tick();
    EXPECT_TRUE(a.IsDone());
    return a.IsDone() ? a.Value() : T{};
  }
  ResourceStation& RS() { return ResourceStation::Instance(); }
  std::filesystem::path root;
  engine::SettingsStore store;
};

TEST_F(ResourcesTest, KeysAndAddressesFollowTheBundles) {
  EXPECT_EQ(ResourceStation::Key(eBundle::Particle, "ParticleEarn"), "Particle_ParticleEarn");
  EXPECT_EQ(ResourceStation::Address(eBundle::Table, "BirdTable", ".json"), "Table/BirdTable.json");
  // A bundle's folder need not match its enum name, and it can be nested, so addresses have to go
  // through BundleFolder.
  EXPECT_STREQ(BundleFolder(eBundle::PhotoAtlas), "Atlas/");
  EXPECT_STREQ(BundleFolder(eBundle::BirdFlyAnimate), "Animate/BirdFly/");
}

TEST_F(ResourcesTest, TwoTableRequestsGetTheSameInstance) {
  BirdTable* a = Await(RS().LoadJson<BirdTable>());
  BirdTable* b = Await(RS().LoadJson<BirdTable>());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(RS().TableCount(), 1u);
}

TEST_F(ResourcesTest, APreloadedTemplateInstantiatesAtOnceAndFreshEachTime) {
  engine::Async<void> preload = RS().PreloadTemplates(eBundle::Game);
  Tick();
  ASSERT_TRUE(preload.IsDone());
  EXPECT_EQ(RS().TemplateCount(), 2u);  // the file without a builder is an empty entry
  // No Tick stands between these requests and the check below; adding one would hide a load that
  // waits for a frame.
  engine::Async<engine::SceneObject*> first = RS().LoadSceneObject(eBundle::Game, "Bird", nullptr);
  engine::Async<engine::SceneObject*> second = RS().LoadSceneObject(eBundle::Game, "Bird", nullptr);
  ASSERT_TRUE(first.IsDone() && second.IsDone());  // no frame waited
  EXPECT_NE(first.Value(), second.Value());
  engine::LogCapture log;
  engine::Async<engine::SceneObject*> none = RS().LoadSceneObject(eBundle::Game, "Readme", nullptr);
  Tick();
  EXPECT_TRUE(none.IsFailed());
}

TEST_F(ResourcesTest, ASecondAssetRequestIsAnsweredFromTheCache) {
  auto text = Await(RS().LoadAsset<std::string>(eBundle::Table, "BirdTable", ".json"));
  ASSERT_TRUE(text);
  // Deliberately not awaited: the answer must be there without a tick, and nothing in flight shows
  // that no second read was started.
  engine::Async<std::shared_ptr<std::string>> again = RS().LoadAsset<std::string>(eBundle::Table, "BirdTable", ".json");
  EXPECT_TRUE(again.IsDone());
  EXPECT_EQ(again.Value(), text);
  EXPECT_EQ(E().assets.InFlight(), 0u);
  engine::LogCapture log;
  EXPECT_EQ(RS().Cached<std::string>("Table_Missing"), nullptr);
  EXPECT_TRUE(log.Contains("key = Table_Missing  is NOT EXIST!!!"));
  EXPECT_EQ(RS().Cached<engine::FontAsset>("Table_BirdTable"), nullptr);  // another type: missing
  // The one line is the missing key's; asking for a cached key under another type returns null
  // without logging.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ResourcesTest, PoolHandsOutInReturnOrderAndRefusesStrangers) {
  PoolSystem* pool = PoolSystem::Instance();
  std::vector<engine::SceneObject*> made;
  // Nothing has been returned yet, so each request has to make a new object.
  for (int i = 0; i < 3; ++i) made.push_back(Await(pool->GetObject(eBundle::Game, "Bird", nullptr)));
  engine::SceneObject* parent = E().scenes.ActiveScene()->CreateRoot("Board");
  for (engine::SceneObject* o : made) pool->Recover(o);
  EXPECT_FALSE(made[0]->ActiveSelf());
  EXPECT_EQ(pool->FreeCount("Bird"), 3u);
  // Taken while the object lies in the pool, so the hand-out below is what makes it stale.
  const engine::ObjectRef stale = made[0]->Ref();
  for (engine::SceneObject* expected : made) {
    engine::SceneObject* got = Await(pool->GetObject(eBundle::Game, "Bird", parent));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(got->Parent(), parent);
    EXPECT_TRUE(got->ActiveSelf());
  }
  EXPECT_EQ(engine::SceneObject::Resolve(stale), nullptr);  // handed out again: a new generation
  engine::LogCapture log;
  // With true the object is hidden by a zero scale and stays active, unlike the plain Recover
  // above. The second call is refused and the free count stays at 1; otherwise one object could be
  // handed to two users.
  pool->Recover(made[1], true);
  pool->Recover(made[1], true);
  EXPECT_TRUE(log.Contains("Bird does not belong pool object"));
  EXPECT_EQ(pool->FreeCount("Bird"), 1u);
  EXPECT_EQ(made[1]->LocalScale(), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(made[1]->ActiveSelf());
  pool->Recover(nullptr);
  EXPECT_TRUE(log.Contains("revover is not exist!!!"));
}

TEST_F(ResourcesTest, APreloadOfAnEmptyCatalogLogsTriesAgainAndThenGivesUpTheStart) {
  std::filesystem::remove_all(root / "Template");
  std::filesystem::remove_all(root / "Table");
  // The fixture's engine was started on the full catalog, so a new one is made on the emptied
  // folder, with a new scene to go with it.
  engine_.reset();
  SingletonRegistry::ResetAll();
  engine_ = MakeEngine(root);
  engine::LogCapture log;
  auto* preload = NewScene().CreateRoot("Loading")->AddComponent<PreLoadSystem>();
  preload->Preload();
  Tick(4);
  EXPECT_FALSE(PreLoadSystem::Preloaded);
  // Four frames hold at least three attempts, each logging its zero counts; the exact number is
  // checked only at the limit.
  EXPECT_GE(preload->Attempts(), 3);
  EXPECT_GE(log.CountContaining("0 assets, 0 templates"), 3);
  // Local files do not fill up by waiting: the start is given up rather than tried for ever.
  Tick(60);
  EXPECT_EQ(preload->Attempts(), PreLoadSystem::kMaxAttempts);
  EXPECT_TRUE(E().lifecycle.HasFailed());
  EXPECT_NE(E().lifecycle.Failure().find(root.string()), std::string::npos);
  EXPECT_FALSE(PreLoadSystem::Preloaded);
}

TEST_F(ResourcesTest, LabelsAreFilledFromTheTextTable) {
  SettingsSystem::SetNowLanguage(eLanguage::EN);
  engine::SceneObject* o = E().scenes.ActiveScene()->CreateRoot("Label");
  auto* label = o->AddComponent<engine::Label>();
  o->AddComponent<TextLocalization>()->LocalizationID = "Hi";
  engine::SceneObject* kept = E().scenes.ActiveScene()->CreateRoot("Kept");
  auto* keptLabel = kept->AddComponent<engine::Label>();
  keptLabel->text = "as set";
  auto* manual = kept->AddComponent<RichTextLabelLocalized>();
  manual->LocalizationID = "Hi";
  // With this off the component leaves its label alone, though its ID has a text in the table.
  manual->IsAutoAssign = false;
  Tick(4);
  // The table holds "Hi[r]you": the [r] mark becomes a line break.
  EXPECT_EQ(label->text, "Hi\nyou");
  EXPECT_EQ(keptLabel->text, "as set");
}

TEST_F(ResourcesTest, AParticleEffectGoesBackToThePoolWhenItStops) {
  std::filesystem::create_directories(root / "Template" / "Particle");
  std::ofstream(root / "Template" / "Particle" / "Puff.prefab") << R"({"builder": "Particle_Puff"})";
  E().templates.Register("Particle_Puff", [] {
    auto o = std::make_unique<engine::SceneObject>("Puff");
    auto* emitter = o->AddComponent<engine::ParticleEmitter>();
    emitter->settings.burst = 3;
    emitter->settings.rate = 0;
    emitter->settings.duration = 0.05f;
    // Equal limits take the chance out of the lifetime. The effect is over after at most 0.05 +
    // 0.1 = 0.15 s, about 9 frames of 1/60 s, well within the 20 ticked below.
    emitter->settings.lifetimeMin = emitter->settings.lifetimeMax = 0.1f;
    o->AddComponent<Particle>();
    return o;
  });
  PoolSystem* pool = PoolSystem::Instance();
  engine::SceneObject* puff = Await(pool->GetObject(eBundle::Particle, "Puff", nullptr));
  ASSERT_NE(puff, nullptr);
  EXPECT_TRUE(puff->ActiveSelf());
  Tick(20);
  EXPECT_FALSE(puff->ActiveSelf());
  EXPECT_EQ(pool->FreeCount("Puff"), 1u);
  EXPECT_EQ(Await(pool->GetObject(eBundle::Particle, "Puff", nullptr)), puff);  // and plays again
}

TEST(TrailColoursTest, TenColoursThenBlackAndReturnedOnesComeBack) {
  testing_support::FreshFolder("trail");
  engine::EngineConfig config;
  config.catalogRoot = testing_support::BuiltCatalog();
  engine::Engine e(std::move(config));
  GameSystem system;
  std::set<std::string> taken;
  for (int i = 0; i < 10; ++i) taken.insert(system.GetTrailColor());
  // A set drops duplicates, so a size of ten proves that the ten colours differ.
  EXPECT_EQ(taken.size(), 10u);
  EXPECT_EQ(system.GetTrailColor(), "000000");
  system.PutTrailColor("FF3232");
  // All ten are taken, so the one just put back is the only colour left to hand out before black.
  EXPECT_EQ(system.GetTrailColor(), "FF3232");
}

}  // namespace
