// The foundation services: save text and slots, big-number text, a cold start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>

#include "AllocationCounter.h"
#include "FullSave.h"
#include "app/GameInstance.h"
#include "engine/Engine.h"
#include "game/core/Common.h"
#include "game/core/Singleton.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameSystem.h"

namespace {

using bench::FullSave;

// Gives the save benchmarks an engine over an emptied data folder and puts the full board into the
// PlayerDataSystem singleton. The folder path is a member initializer, so it is set before the
// constructor body uses it.
struct SaveFixture {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "featherloop-bench-save";
  std::unique_ptr<engine::Engine> engine;
  SaveFixture() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::EngineConfig config;
    config.catalogRoot = FEATHERLOOP_DEFAULT_CATALOG;
    config.dataFolder = folder;
    engine = std::make_unique<engine::Engine>(std::move(config));
    game::PlayerDataSystem::Instance().Data() = FullSave();
  }
  ~SaveFixture() {
    // Members are destroyed only after this body, so the engine is reset by hand: it has to be
    // gone before the singletons are reset and its data folder is deleted.
    engine.reset();
    game::SingletonRegistry::ResetAll();
    std::filesystem::remove_all(folder);
  }
};

void BM_SaveFullBoard(benchmark::State& state) {
  SaveFixture f;
  for (auto _ : state) game::PlayerDataSystem::Instance().Save();
  // Worked out after the loop, so building a second full board and its text adds nothing to the
  // measured time.
  state.counters["bytes"] = double(game::SaveText(FullSave()).size());
}
BENCHMARK(BM_SaveFullBoard)->Unit(benchmark::kMicrosecond);

void BM_LoadFullBoard(benchmark::State& state) {
  SaveFixture f;
  // The fixture has just emptied the folder, so one untimed save gives Init a full board to read
  // back.
  game::PlayerDataSystem::Instance().Save();
  for (auto _ : state) {
    game::PlayerDataSystem::Instance().Init();
    benchmark::DoNotOptimize(game::PlayerDataSystem::Instance().Data());
  }
}
BENCHMARK(BM_LoadFullBoard)->Unit(benchmark::kMicrosecond);

// Needs no fixture: the text is made straight from a local PlayerData, so this is the cost of a
// save without engine or folder.
void BM_SaveTextOnly(benchmark::State& state) {
  const game::PlayerData d = FullSave();
  for (auto _ : state) benchmark::DoNotOptimize(game::SaveText(d));
}
BENCHMARK(BM_SaveTextOnly)->Unit(benchmark::kMicrosecond);

void BM_BigNumberString300Digits(benchmark::State& state) {
  // Built outside the loop, so parsing the 300 digits is not timed, only turning the number into
  // text.
  const game::BigFloat value("7" + std::string(299, '3'));
  for (auto _ : state) benchmark::DoNotOptimize(game::Common::BigNumberString(value));
}
BENCHMARK(BM_BigNumberString300Digits);

// Empties the folder first, so an earlier run's save can't carry over, and returns the game before
// any tick; callers run the frames themselves.
std::unique_ptr<app::GameInstance> StartGame(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  app::InstanceSetup setup;
  setup.options.headless = true;
  setup.options.seed = 1;
  setup.catalog = FEATHERLOOP_DEFAULT_CATALOG;
  setup.dataFolder = folder;
  return std::make_unique<app::GameInstance>(std::move(setup));
}

// CPU time from nothing to the first playable frame, as the harness starts the game.
void BM_ColdStartToFirstPlayableFrame(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "featherloop-bench-start";
  int frames = 0;
  for (auto _ : state) {
    auto game = StartGame(folder);
    // Starts over with each game, so the counter reports the last start and not a sum.
    frames = 0;
    // HasInstance comes first because the game system may not exist in the early frames. The limit
    // of 600 frames, 10 s of game time, ends a start that never completes; the counter then reads
    // 600.
    while (!(game::GameSystem::HasInstance() && game::GameSystem::Instance()->IsStarted()) && frames < 600) {
      game->Engine().Tick(1.0 / 60);
      ++frames;
    }
  }
  state.counters["frames"] = frames;
  std::filesystem::remove_all(folder);
}
// Process CPU time also includes work done on threads other than the benchmark's own.
BENCHMARK(BM_ColdStartToFirstPlayableFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(10);

// One frame of the started game scene (HUD, board, track) through the null renderer.
void BM_GameSceneSteadyFrame(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "featherloop-bench-frame";
  auto game = StartGame(folder);
  for (int i = 0; i < 120; ++i) game->Engine().Tick(1.0 / 60);  // started, and settled
  // Read after the 120 warm-up frames, so the allocations of starting up stay out of the average.
  const uint64_t before = bench::Allocations();
  for (auto _ : state) game->Engine().Tick(1.0 / 60);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
  // The game was given this folder for its data, so it is destroyed before the folder is removed.
  game.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameSceneSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
