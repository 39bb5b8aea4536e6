// What a return after 30 hours costs the frame it happens in: the money for the 18 hours
// the limit allows, the popup queued, and 58 boxes earned, as many as the board has free
// places dropped (14 on a level-12 board with one runner).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/GameInstance.h"
#include "engine/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "game/board/Box.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/core/Common.h"
#include "game/economy/OfflineSystem.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/ui/UIStation.h"

namespace {

// As the executable does: large buffers are mapped on their own and go back when freed.
[[maybe_unused]] const bool kMappedLargeBuffers = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;

constexpr double kStep = 1.0 / 60;
constexpr double kThirtyHours = 30 * 3600;

// Level 12 (15 places), Bird1_12 running from place 0 and every other place free.
std::string OneRunnerSave() {
  return R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1000000000","Level":12,)"
         R"("BirdHave":["Bird1_10","Bird1_11","Bird1_12"],"MaxBird":"Bird1_12","PlaceState":{)"
         R"("0":{"BirdID":"Bird1_12","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":0},"State":1}}}}}})";
}

std::unique_ptr<app::GameInstance> StartOneRunner(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    engine::SettingsStore store((folder / "settings.db").string());
    store.SetString("GameSave1", OneRunnerSave());
    store.SetString("GameSave2", OneRunnerSave());
  }
  app::InstanceSetup setup;
  setup.options.headless = true;
  setup.options.seed = 1;
  setup.catalog = FEATHERLOOP_DEFAULT_CATALOG;
  setup.dataFolder = folder;
  auto game = std::make_unique<app::GameInstance>(std::move(setup));
  for (int i = 0; i < 180; ++i) game->Engine().Tick(kStep);  // started, the runner on the track
  return game;
}

// The boxes of the last return go, so that the next return has the places free again
// (the count of free places reads the save's records, so they are written too).
int TakeBoxesAway() {
  int taken = 0;
  game::PlaceGroup* board = game::GameSystem::Board();
  for (game::Place* place : board->Places) {
    game::Box* box = place->Box;
    if (!box) continue;
    place->SetBox(nullptr);
    box->Place = nullptr;
    box->MoveOutGame();
    ++taken;
  }
  board->SetAllPlaces();
  return taken;
}

void BM_OfflineReturnThirtyHours(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "featherloop-bench-offline";
  auto game = StartOneRunner(folder);
  game::OfflineSystem* offline = game::GameSystem::Offline();
  game::PlayerDataSystem& players = game::PlayerDataSystem::Instance();
  uint64_t allocations = 0;
  int64_t boxes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    boxes += TakeBoxesAway();
    if (game::UIStation::HasInstance()) game::UIStation::Instance()->RemoveAction(game::eUI::Offline);
    game->Engine().Tick(kStep);
    players.SetLeaveStageTime(game::Common::Now().AddSeconds(-kThirtyHours));
    const uint64_t before = bench::Allocations();
    state.ResumeTiming();
    offline->MathOffline();
    state.PauseTiming();
    allocations += bench::Allocations() - before;
    state.ResumeTiming();
  }
  boxes += TakeBoxesAway();
  const double n = double(state.iterations());
  state.counters["boxes_per_return"] = benchmark::Counter(double(boxes) / n);
  state.counters["allocs_per_return"] = benchmark::Counter(double(allocations) / n);
  game.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OfflineReturnThirtyHours)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
