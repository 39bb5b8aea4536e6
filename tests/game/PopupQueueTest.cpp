// The popup station and its queue on a catalog of our own: small popups that only show
// and hide, one template that is no template, one that is missing, and the scale-in
// curve in three states.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Singleton.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/PopupCanvas.h"
#include "game/ui/UIStation.h"
#include "game/ui/aUIAttribute.h"

namespace {

using game::eUI;
using game::UIStation;

int shows = 0;

// A popup that does what the popup contract asks and nothing more.
template <eUI U>
class TestPopup : public game::GUIBase {
 public:
  static engine::Async<void> PopShow(game::PopupArgs) {
    TestPopup* popup = co_await UIStation::Canvas<TestPopup>();
    popup->Show();
  }
  static engine::Async<void> ShowNow() { return PopShow({}); }
  void Show() override {
    GUIBase::Show();
    ++shows;
    ShowPopupScale(Object());
  }
  void Hide() override {
    UIStation::Instance()->RemoveAction(U);
    GUIBase::Hide();
  }
};

// A popup class that no eUI value names.
class UnnamedPopup : public game::GUIBase {};

template <eUI U>
void Register(engine::Engine& e, const char* file) {
  e.templates.Register(std::string("Test_") + file, [file] {
    auto o = std::make_unique<engine::SceneObject>(file);
    o->AddComponent<engine::RectTransform>()->Stretch();
    o->AddComponent<TestPopup<U>>();
    return o;
  });
  game::aUIAttribute::Register(U, typeid(TestPopup<U>), &TestPopup<U>::PopShow);
}

const std::map<eUI, engine::Async<void> (*)()>& DirectShows() {
  static const std::map<eUI, engine::Async<void> (*)()> shows = {{eUI::Shop, &TestPopup<eUI::Shop>::ShowNow},
                                                                 {eUI::Album, &TestPopup<eUI::Album>::ShowNow}};
  return shows;
}

constexpr eUI kTestPopups[] = {eUI::Shop, eUI::Album,   eUI::NewBird,    eUI::LevelUp,
                               eUI::Rate, eUI::Offline, eUI::AdsUpgrade, eUI::NewItem};

class PopupQueueTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {}
  // curve: the text of the curve asset, or none for no asset at all.
  void Start(std::optional<std::string> curve = R"({"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]})") {
    root = testing_support::FreshFolder("popup-queue");
    std::filesystem::create_directories(root / "Template" / "UI");
    std::filesystem::create_directories(root / "DataAsset");
    for (const char* name :
         {"PopupShop", "PopupAlbum", "PopupNewBird", "PopupLevelUp", "PopupAdsUpgrade", "PopupNewItem"})
      std::ofstream(root / "Template" / "UI" / (std::string(name) + ".prefab"))
          << R"({"builder": "Test_)" << name << "\"}";
    // No template: a text that is no JSON at all. PopupOffline has no file.
    std::ofstream(root / "Template" / "UI" / "PopupRate.prefab") << "a rating popup";
    if (curve) std::ofstream(root / "DataAsset" / "AnimationCurve.asset") << *curve;
    game::SingletonRegistry::ResetAll();
    engine_ = MakeEngine(root);
    Register<eUI::Shop>(E(), "PopupShop");
    Register<eUI::Album>(E(), "PopupAlbum");
    Register<eUI::NewBird>(E(), "PopupNewBird");
    Register<eUI::LevelUp>(E(), "PopupLevelUp");
    Register<eUI::Rate>(E(), "PopupRate");
    Register<eUI::Offline>(E(), "PopupOffline");
    Register<eUI::AdsUpgrade>(E(), "PopupAdsUpgrade");
    Register<eUI::NewItem>(E(), "PopupNewItem");
    game::aUIAttribute::Unregister(eUI::SpeedUp);
    shows = 0;
    // As the game's preload does: the templates and data assets are read before any popup opens.
    game::ResourceStation& resources = game::ResourceStation::Instance();
    auto templates = resources.PreloadTemplates(game::eBundle::UI);
    auto assets = resources.PreloadAssets<engine::AnimationCurve>(game::eBundle::DataAsset);
    Tick(2);
    ASSERT_TRUE(templates.IsDone() && assets.IsDone());
    station = game::BuildPopupCanvas(*NewScene().CreateRoot("Game"));
    Tick();
    log.Clear();
  }
  void TearDown() override {
    for (eUI ui : kTestPopups) game::aUIAttribute::Unregister(ui);
    engine_.reset();
    game::SingletonRegistry::ResetAll();
  }

  // One step a word: q:UI queue it, f the frames until the next fixed step has run, h:UI
  // the station's Hide, s:UI open it directly, b the back key (its answer goes to backs),
  // o:A,B the open popups must be A then B now ("-" for none).
  void Run(const std::string& script) {
    std::istringstream words(script);
    for (std::string word; words >> word;) {
      const size_t colon = word.find(':');
      const std::string op = word.substr(0, colon), arg = colon == std::string::npos ? "" : word.substr(colon + 1);
      const eUI ui = game::UIFromName(arg).value_or(eUI::None);
      if (op == "q") UIStation::Queue(ui);
      if (op == "f") Tick(2);  // a fixed step is 0.02 s: two frames of 1/60 s hold one
      if (op == "h") UIStation::Hide(ui);
      if (op == "s") (void)DirectShows().at(ui)();
      if (op == "b") backs += station->EscapeDo() ? 'T' : 'F';
      if (op == "o") {
        EXPECT_EQ(Open(), arg) << "at '" << word << "'";
      }
    }
  }
  static std::string Names(const std::vector<eUI>& list) {
    std::string out;
    for (eUI ui : list) out += (out.empty() ? "" : ",") + std::string(game::UIName(ui));
    return out.empty() ? "-" : out;
  }
  std::string Open() const {
    std::vector<eUI> open;
    for (const game::GUIBase* p : station->OpenPopups()) open.push_back(p->ui);
    return Names(open);
  }
  std::string Queued() const { return Names(station->uiLineUp->Queued()); }
  int Errors() const { return int(log.Errors().size()); }

  std::filesystem::path root;
  engine::LogCapture log;
  UIStation* station = nullptr;
  std::string backs;
};

struct QueueCase {
  const char* name;
  const char* script;
  const char* open;   // the open popups afterwards, bottom to top
  const char* queue;  // the queue afterwards, in the order it opens
  const char* backs;  // what the back key answered, in turn
  int shows;          // Show calls in all
  int errors;
};

void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class PopupQueueCases : public PopupQueueTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(PopupQueueCases, OpensAndClosesInTurn) {
  const QueueCase& c = GetParam();
  Start();
  Run(c.script);
  EXPECT_EQ(Open(), c.open);
  EXPECT_EQ(Queued(), c.queue);
  EXPECT_EQ(station->uiLineUp->isLiningUp, std::string(c.queue) != "-");
  EXPECT_EQ(backs, c.backs);
  EXPECT_EQ(shows, c.shows);
  EXPECT_EQ(Errors(), c.errors) << ::testing::PrintToString(log.Errors());
}

INSTANTIATE_TEST_SUITE_P(
    Station, PopupQueueCases,
    ::testing::Values(
        QueueCase{"QueuedTwiceOpensOnce", "q:Shop q:Shop o:- f f", "Shop", "Shop", "", 1, 0},
        // A level-up and a new bird asked for in one frame: the new bird first.
        QueueCase{"TheNextOpensWhenTheFirstCloses", "q:LevelUp q:NewBird f o:NewBird h:NewBird", "LevelUp", "LevelUp",
                  "", 2, 0},
        QueueCase{"ClosingTheLastEmptiesTheQueue", "q:LevelUp q:NewBird f h:NewBird h:LevelUp", "-", "-", "", 2, 0},
        QueueCase{"ALowerValueWaitsBehindAnOpenOne", "q:LevelUp f q:Shop f f o:LevelUp h:LevelUp", "Shop", "Shop", "",
                  2, 0},
        QueueCase{"BackClosesTheOneShownLast", "s:Shop s:Album o:Shop,Album b", "Shop", "-", "T", 2, 0},
        QueueCase{"BackWithNoneOpenReportsFalse", "b s:Shop b b", "-", "-", "FTF", 1, 0},
        QueueCase{"HideOfANeverLoadedPopupOnlyDropsItsEntry", "q:Album h:Album f f", "-", "-", "", 0, 0},
        // Popups that cannot open: one error, and the popups queued behind them still open,
        // at once or when the one before closes.
        QueueCase{"ATemplateThatIsNoneLeavesTheQueue", "q:Rate q:AdsUpgrade f", "AdsUpgrade", "AdsUpgrade", "", 1, 1},
        QueueCase{"AMissingTemplateLeavesTheQueue", "q:LevelUp q:Offline q:AdsUpgrade f o:LevelUp h:LevelUp f",
                  "AdsUpgrade", "AdsUpgrade", "", 2, 1},
        QueueCase{"APopupWithoutAnOpenActionLeavesTheQueue", "q:SpeedUp q:NewItem f", "NewItem", "NewItem", "", 1, 1}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

TEST_F(PopupQueueTest, APopupNeverLoadedIsNeitherThereNorOpen) {
  Start();
  Run("q:Album h:Album f");
  EXPECT_FALSE(UIStation::IsExist(eUI::Album));
  EXPECT_FALSE(UIStation::IsOpen(eUI::Album));
  Run("s:Shop");
  EXPECT_TRUE(UIStation::IsExist(eUI::Shop));
  EXPECT_TRUE(UIStation::IsOpen(eUI::Shop));
}

TEST_F(PopupQueueTest, ThePopupTheTemplateNamesWithItsErrorOnly) {
  Start();
  Run("q:Rate q:AdsUpgrade f");
  const std::vector<std::string> errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("PopupRate"), std::string::npos) << errors[0];
}

TEST_F(PopupQueueTest, AClassThatNoValueNamesOpensNothing) {
  Start();
  const size_t children = station->Object().ChildCount();
  engine::Async<UnnamedPopup*> open = UIStation::Canvas<UnnamedPopup>();
  Tick();
  EXPECT_TRUE(open.IsFailed());
  ASSERT_EQ(Errors(), 1);
  EXPECT_TRUE(log.Contains("UnnamedPopup"));
  EXPECT_EQ(station->Object().ChildCount(), children);
  EXPECT_EQ(Open(), "-");
}

TEST_F(PopupQueueTest, APopupLoadedOnceIsKeptAndMovesBetweenTheCanvasAndTheHolder) {
  Start();
  Run("s:Shop");
  game::GUIBase* first = station->collection.at(eUI::Shop);
  Run("h:Shop");
  EXPECT_EQ(first->Object().Parent(), &station->disableCanvas->Object());
  Run("s:Shop");
  EXPECT_EQ(station->collection.at(eUI::Shop), first);
  EXPECT_EQ(first->Object().Parent(), &station->enableCanvas->Object());
}

TEST_F(PopupQueueTest, FindNamesWhatIsMissing) {
  Start();
  Run("s:Shop");
  engine::SceneObject& popup = station->collection.at(eUI::Shop)->Object();
  EXPECT_EQ(UIStation::Find<game::GUIBase>(&station->Object(), "PopupShop"), station->collection.at(eUI::Shop));
  const engine::SceneObject* noObject = nullptr;
  const engine::RectTransform* noRect = nullptr;
  log.Clear();
  EXPECT_EQ(UIStation::Find<engine::RectTransform>(noObject, "Group"), nullptr);
  EXPECT_EQ(UIStation::Find<engine::RectTransform>(noRect, "Group"), nullptr);
  EXPECT_EQ(UIStation::Find<engine::RectTransform>(&popup, "Group/ButtonX"), nullptr);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Find<RectTransform> root is null",
                                                    "Find<RectTransform> rect is null", "Group/ButtonX is null"}));
}

// The scale-in follows the curve asset; without a readable one it is even, with one error.
struct CurveCase {
  const char* name;
  std::optional<std::string> asset;
  float scaleAtHalfTime;
  int errors;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class PopupCurveCases : public PopupQueueTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(PopupCurveCases, ThePopupScalesInAlongIt) {
  const CurveCase& c = GetParam();
  engine::LogCapture whole;  // the preload's reading of the asset counts too
  Start(c.asset);
  Run("s:Shop");
  const engine::SceneObject& popup = station->collection.at(eUI::Shop)->Object();
  EXPECT_FLOAT_EQ(popup.LocalScale().x, 0);
  // Half of the half second.
  for (int i = 0; i < 15; ++i) Tick();
  EXPECT_NEAR(popup.LocalScale().x, c.scaleAtHalfTime, 0.04f);
  for (int i = 0; i < 30; ++i) Tick();
  EXPECT_FLOAT_EQ(popup.LocalScale().x, 1);
  EXPECT_EQ(int(whole.Errors().size()), c.errors) << ::testing::PrintToString(whole.Errors());
}

INSTANTIATE_TEST_SUITE_P(Station, PopupCurveCases,
                         ::testing::Values(CurveCase{"TheAssetsCurve",
                                                     R"({"keys": [[0, 0, 0, 0], [0.5, 1.2, 0, 0], [1, 1, 0, 0]]})",
                                                     1.2f, 0},
                                           CurveCase{"ABrokenAssetScalesEvenly", R"({"keys": [[0, "zero"]]})", 0.5f, 1},
                                           CurveCase{"AMissingAssetScalesEvenly", std::nullopt, 0.5f, 1}),
                         [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

}  // namespace
