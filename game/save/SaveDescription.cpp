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
    Whole<&BirdBuyState::MoneyTimes>("MoneyTimes"),
    Flag<&BirdBuyState::HaveDiscount>("HaveDiscount"),
};
constexpr SaveTable<BirdBuyState> kBuy("BirdBuyState", kBuyFields);

constexpr SaveField<SceneData> kSceneFields[] = {
    Money<&SceneData::Money>("Money"),
    Money<&SceneData::MoneyPer>("MoneyPer"),
    Whole<&SceneData::Level>("Level"),
    Whole<&SceneData::Exp>("Exp"),
    Time<&SceneData::LeaveStageTime>("LeaveStageTime"),
    Time<&SceneData::SpeedUpEndTime>("SpeedUpEndTime"),
    Time<&SceneData::Profit5XEndTime>("Profit5XEndTime"),
    TextSet<&SceneData::BirdHave>("BirdHave", "bird ID"),
    Text<&SceneData::MaxBird>("MaxBird"),
    Numbered<&SceneData::PlaceState>("PlaceState", "place number", kPlace),
    Named<&SceneData::BirdBuyStates>("BirdBuyStates", kBuy),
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
