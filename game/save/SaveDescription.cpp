#include "game/save/SaveDescription.h"

#include "game/save/SaveFields.h"

namespace game {

namespace {

using namespace field;
using engine::Vec2;
using engine::Vec3;

// Each table lists its record's members in the order the text has them; the order is the
// save's form, so a new member goes at the end of its table.

constexpr SaveField<Vec2> kVec2Fields[] = {Real<&Vec2::x>("x"), Real<&Vec2::y>("y")};
constexpr SaveTable<Vec2> kVec2("Vec2", kVec2Fields);

constexpr SaveField<Vec3> kVec3Fields[] = {Real<&Vec3::x>("x"), Real<&Vec3::y>("y"), Real<&Vec3::z>("z")};
constexpr SaveTable<Vec3> kVec3("Vec3", kVec3Fields);

constexpr SaveField<BirdFlySaveState> kFlightFields[] = {
    Object<&BirdFlySaveState::Pos>("Pos", kVec2),
    Object<&BirdFlySaveState::Angle>("Angle", kVec3),
    // A lap state the runner does not know restarts the lap from its saved position;
    // the rest of the save is good and stays.
    Enum<&BirdFlySaveState::State>("State", "runner state", eBirdFlyState::Ready, "the runner starts from Ready"),
};
constexpr SaveTable<BirdFlySaveState> kFlight("BirdFlySaveState", kFlightFields);

constexpr SaveField<PlaceSaveState> kPlaceFields[] = {
    TextOrNull<&PlaceSaveState::BirdID>("BirdID"),
    // A box the board does not know would open into nothing: the text is not the game's.
    Enum<&PlaceSaveState::BoxType>("BoxType", "box type"),
    Flag<&PlaceSaveState::IsRun>("IsRun"),
    Object<&PlaceSaveState::BirdFlySaveState>("BirdFlySaveState", kFlight),
};
constexpr SaveTable<PlaceSaveState> kPlace("PlaceSaveState", kPlaceFields);

constexpr SaveField<BirdBuyState> kBuyFields[] = {
    // A negative count would sell the bird below its table price; past the most buys the
    // price's single-precision growth can count, the price would be no number. Either is
    // no count the game wrote: it reads as no buys.
    Whole<&BirdBuyState::MoneyTimes>("MoneyTimes", {.min = 0, .max = kMostMoneyBuys, .outside = 0}),
    Flag<&BirdBuyState::HaveDiscount>("HaveDiscount"),
};
constexpr SaveTable<BirdBuyState> kBuy("BirdBuyState", kBuyFields);

constexpr SaveField<WaitingBox> kWaitingBoxFields[] = {
    Enum<&WaitingBox::BoxType>("BoxType", "box type"),
    Text<&WaitingBox::BirdID>("BirdID"),
};
constexpr SaveTable<WaitingBox> kWaitingBox("WaitingBox", kWaitingBoxFields);

constexpr SaveField<SceneData> kSceneFields[] = {
    Money<&SceneData::Money>("Money"),
    Money<&SceneData::MoneyPer>("MoneyPer"),
    // The highest level and the experience a level needs come from the experience table,
    // which the money and level service checks once the tables are read.
    Whole<&SceneData::Level>("Level", {.min = 1}),
    Whole<&SceneData::Exp>("Exp", {.min = 0}),
    // The offline clock: a leave time that cannot be read counts no time away.
    Time<&SceneData::LeaveStageTime>("LeaveStageTime", "no time away is counted"),
    EndTime<&SceneData::SpeedUpEndTime>("SpeedUpEndTime"),
    EndTime<&SceneData::Profit5XEndTime>("Profit5XEndTime"),
    TextSet<&SceneData::BirdHave>("BirdHave", "bird ID"),
    Text<&SceneData::MaxBird>("MaxBird"),
    Numbered<&SceneData::PlaceState>("PlaceState", "place number", kPlace),
    Named<&SceneData::BirdBuyStates>("BirdBuyStates", kBuy),
    WhenAny<&SceneData::WaitingBoxes>(Numbered<&SceneData::WaitingBoxes>("WaitingBoxes", "box number", kWaitingBox)),
};
constexpr SaveTable<SceneData> kScene("SceneData", kSceneFields);

constexpr SaveField<PlayerData> kPlayerDataFields[] = {
    Text<&PlayerData::AppVersion>("AppVersion"),
    Time<&PlayerData::CloseAppTime>("CloseAppTime"),
    Whole<&PlayerData::TutorialStep>("TutorialStep"),
    Whole<&PlayerData::FeatureTip>("FeatureTip"),
    Whole<&PlayerData::FeatureDeco>("FeatureDeco"),
    Numbered<&PlayerData::SceneDatas>("SceneDatas", "scene number", kScene),
};
constexpr SaveTable<PlayerData> kPlayerData("PlayerData", kPlayerDataFields);

}  // namespace

const SaveTable<PlayerData>& PlayerDataTable() { return kPlayerData; }

}  // namespace game
