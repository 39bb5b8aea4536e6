// The game at a full board: 15 places holding 14 birds (10 of them running) and a box,
// the spawner and the HUD, through the null renderer.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/GameInstance.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Label.h"
#include "game/economy/ValueSystem.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BonusObject.h"
#include "game/ui/hud/CanvasBottomLeft.h"
#include "game/ui/hud/CanvasMain.h"

namespace {

// As the executable does: large buffers are mapped on their own and go back when freed.
[[maybe_unused]] const bool kMappedLargeBuffers = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;

constexpr double kStep = 1.0 / 60;

// Level 12: 15 places and room for 10 runners. Places 0-9 run, 10-13 stand, 14 a box.
// With speedUpEnd the speed-up boost runs until then: the runners twice as fast, their
// trails shown, the button's countdown.
std::string FullBoardSave(const std::string& speedUpEnd = "") {
  std::string places;
  for (int i = 0; i < 15; ++i) {
    const std::string id = "Bird1_" + std::to_string(i + 1);
    std::string record;
    if (i < 10)
      record = R"({"BirdID":")" + id + R"(","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":)" +
               std::to_string(-4 + i) + R"(},"Angle":{"x":0,"y":0,"z":0},"State":1}})";
    else if (i < 14)
      record = R"({"BirdID":")" + id + R"("})";
    else
      record = R"({"BoxType":1,"BirdID":"Bird1_3"})";
    places += (i ? "," : "") + ("\"" + std::to_string(i) + "\":") + record;
  }
  std::string have;
  for (int i = 1; i <= 15; ++i) have += (i > 1 ? "," : "") + ("\"Bird1_" + std::to_string(i) + "\"");
  // The speed-up's button shows from its tip on (BirdLv4, 1024).
  const std::string tips = speedUpEnd.empty() ? "495" : "1519";
  const std::string boost = speedUpEnd.empty() ? "" : R"("SpeedUpEndTime":")" + speedUpEnd + R"(",)";
  return R"({"FeatureTip":)" + tips + R"(,"SceneDatas":{"1":{"Money":"1000000000","Level":12,)" + boost +
         R"("BirdHave":[)" + have + R"(],"MaxBird":"Bird1_15","PlaceState":{)" + places + "}}}}";
}

std::unique_ptr<app::GameInstance> StartFullBoard(const std::filesystem::path& folder,
                                                  const std::string& save = FullBoardSave()) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    engine::SettingsStore store((folder / "settings.db").string());
    store.SetString("GameSave1", save);
    store.SetString("GameSave2", save);
  }
  app::InstanceSetup setup;
  setup.options.headless = true;
  setup.options.seed = 1;
  setup.catalog = FEATHERLOOP_DEFAULT_CATALOG;
  setup.dataFolder = folder;
  auto game = std::make_unique<app::GameInstance>(std::move(setup));
  for (int i = 0; i < 180; ++i) game->Engine().Tick(kStep);  // started, runners on the track
  return game;
}

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") return status >> value, value;
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

// Tells which frames change money or its display: a lap paid, a step of the count-up.
struct MoneyChanges final : game::IMoneyObserver, game::IShowMoneyObserver {
  void OnMoneyChange(const game::BigFloat&) override { ++changes, ++paid; }
  void OnShowMoneyChange(const game::BigFloat&) override { ++changes; }
  uint64_t changes = 0;
  uint64_t paid = 0;  // the money itself changed: a lap paid
};

// The bonus objects on the track now, found into scratch (reserved: nothing allocated).
int BonusesOut(app::GameInstance& game, std::vector<game::BonusObject*>& scratch) {
  scratch.clear();
  game.Engine().scenes.FindComponents(scratch);
  return int(std::count_if(scratch.begin(), scratch.end(), [](const game::BonusObject* b) { return b->IsOut(); }));
}

// Runs until the box spawner sends the bonus object out, then keeps it out for good (its
// leave timer cancelled), so that every frame after has it travelling and sparkling.
bool KeepTheBonusOut(app::GameInstance& game, std::vector<game::BonusObject*>& scratch) {
  for (int i = 0; i < 120 * 60; ++i) {
    if (BonusesOut(game, scratch) > 0) {
      for (game::BonusObject* b : scratch)
        if (b->IsOut()) b->DisappearTimer.Reset();
      return true;
    }
    game.Engine().Tick(kStep);
  }
  return false;
}

// One frame tick. Frames in which a runner passes the goal pay a lap (money text, income,
// buy price) and allocate, as do the frames of the money's count-up, those in which the
// speed-up's time label turns to the next second and those in which a bonus object comes
// or goes (its leave timer, its smoke; the spawner sends out another while the kept one
// is out) or the game saves itself (every 10 s of changed play); the counters tell them
// apart from the steady frames, which must allocate nothing.
void FullBoardFrames(benchmark::State& state, const std::string& folderName, const std::string& save,
                     bool bonusOut = false) {
  const auto folder = std::filesystem::temp_directory_path() / folderName;
  auto game = StartFullBoard(folder, save);
  std::vector<game::BonusObject*> bonuses;
  bonuses.reserve(16);
  if (bonusOut && !KeepTheBonusOut(*game, bonuses)) {
    state.SkipWithError("the bonus object never came out");
    return;
  }
  MoneyChanges money;
  game::ValueSystem::Instance().RegisterMoney(&money);
  game::ValueSystem::Instance().RegisterShowMoney(&money);
  const game::CanvasMain* hud = game::GameSystem::Instance()->canvasMain;
  const engine::Label* timeLabel = hud && hud->canvasBottomLeft ? hud->canvasBottomLeft->TextSpeedUpTime : nullptr;
  std::string shownTime;
  shownTime.reserve(32);
  uint64_t total = 0, framesWithAllocations = 0, steadyAllocations = 0;
  uint64_t payingFrames = 0, payingAllocations = 0;
  const game::PlayerDataSystem& players = game::PlayerDataSystem::Instance();
  for (auto _ : state) {
    const uint64_t changesBefore = money.changes, paidBefore = money.paid;
    if (timeLabel) shownTime.assign(timeLabel->text);
    const double sinceSave = players.SecondsSinceSave();
    // Looking for the bonus objects walks the scene: not part of the frame's time.
    state.PauseTiming();
    const int bonusesBefore = BonusesOut(*game, bonuses);
    state.ResumeTiming();
    const uint64_t before = bench::Allocations();
    game->Engine().Tick(kStep);
    const uint64_t made = bench::Allocations() - before;
    total += made;
    framesWithAllocations += made > 0;
    state.PauseTiming();
    const bool bonusesSame = BonusesOut(*game, bonuses) == bonusesBefore;
    state.ResumeTiming();
    const bool saved = players.SecondsSinceSave() < sinceSave;
    const bool steady =
        money.changes == changesBefore && (!timeLabel || timeLabel->text == shownTime) && bonusesSame && !saved;
    if (steady) steadyAllocations += made;
    // A frame that pays a lap, unless it also saved (a save allocates as a save does).
    if (money.paid != paidBefore && !saved) ++payingFrames, payingAllocations += made;
  }
  const double n = double(state.iterations());
  state.counters["allocs_per_frame"] = benchmark::Counter(double(total) / n);
  state.counters["frames_allocating_pct"] = benchmark::Counter(100.0 * double(framesWithAllocations) / n);
  state.counters["steady_frame_allocs"] = benchmark::Counter(double(steadyAllocations));
  state.counters["allocs_per_paying_frame"] =
      benchmark::Counter(payingFrames ? double(payingAllocations) / double(payingFrames) : 0);
  game::ValueSystem::Instance().UnRegisterMoney(&money);
  game::ValueSystem::Instance().UnRegisterShowMoney(&money);
  game.reset();
  std::filesystem::remove_all(folder);
}

void BM_FullBoardFrame(benchmark::State& state) { FullBoardFrames(state, "featherloop-bench-board", FullBoardSave()); }
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// The same with the speed-up running throughout: ten trails drawn, twice the laps, the
// button's time label counting down.
void BM_FullBoardFrameSpeedUp(benchmark::State& state) {
  FullBoardFrames(state, "featherloop-bench-board-speed-up", FullBoardSave("2036-01-01T00:00:00+09:00"));
}
BENCHMARK(BM_FullBoardFrameSpeedUp)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// And with the bonus object out throughout as well, in front of the trails.
void BM_FullBoardFrameSpeedUpBonus(benchmark::State& state) {
  FullBoardFrames(state, "featherloop-bench-board-bonus", FullBoardSave("2036-01-01T00:00:00+09:00"), true);
}
BENCHMARK(BM_FullBoardFrameSpeedUpBonus)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// Ten minutes of game time at a full board: resident memory after one and after ten.
void BM_FullBoardTenMinutes(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "featherloop-bench-board-10";
  for (auto _ : state) {
    auto game = StartFullBoard(folder);
    for (int i = 0; i < 60 * 60; ++i) game->Engine().Tick(kStep);
    state.counters["rss_1min_MB"] = double(ResidentKilobytes()) / 1024;
    for (int i = 0; i < 9 * 60 * 60; ++i) game->Engine().Tick(kStep);
    state.counters["rss_10min_MB"] = double(ResidentKilobytes()) / 1024;
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullBoardTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
