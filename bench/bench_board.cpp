// The game at a full board: 15 places holding 14 birds (10 of them running) and a box,
// the spawner and the HUD, through the null renderer.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/GameInstance.h"
#include "engine/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "game/save/PlayerData.h"
#include "game/scene/GameSystem.h"

namespace {

// As the executable does: large buffers are mapped on their own and go back when freed.
[[maybe_unused]] const bool kMappedLargeBuffers = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;

constexpr double kStep = 1.0 / 60;

// Level 12: 15 places and room for 10 runners. Places 0-9 run, 10-13 stand, 14 a box.
std::string FullBoardSave() {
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
  return R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1000000000","Level":12,"BirdHave":[)" + have +
         R"(],"MaxBird":"Bird1_15","PlaceState":{)" + places + "}}}}";
}

std::unique_ptr<app::GameInstance> StartFullBoard(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    engine::SettingsStore store((folder / "settings.db").string());
    store.SetString("GameSave1", FullBoardSave());
    store.SetString("GameSave2", FullBoardSave());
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

// One frame tick. Frames in which a runner passes the goal pay a lap (money text, income,
// buy price) and allocate; the counters tell them apart from the steady frames.
void BM_FullBoardFrame(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "featherloop-bench-board";
  auto game = StartFullBoard(folder);
  uint64_t total = 0, framesWithAllocations = 0;
  for (auto _ : state) {
    const uint64_t before = bench::Allocations();
    game->Engine().Tick(kStep);
    const uint64_t made = bench::Allocations() - before;
    total += made;
    framesWithAllocations += made > 0;
  }
  const double n = double(state.iterations());
  state.counters["allocs_per_frame"] = benchmark::Counter(double(total) / n);
  state.counters["frames_allocating_pct"] = benchmark::Counter(100.0 * double(framesWithAllocations) / n);
  game.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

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
