// Popups in the started game through the null renderer: the first open of a popup (its
// template built, put on the canvas and laid out in one frame), opening it again, and a
// steady frame with a popup open.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <type_traits>

#include "AllocationCounter.h"
#include "StartedGame.h"
#include "app/GameInstance.h"
#include "engine/Engine.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupLevelUp.h"
#include "game/ui/popups/PopupLoading.h"
#include "game/ui/popups/PopupNoSpace.h"
#include "game/ui/popups/PopupOption.h"
#include "game/ui/popups/PopupQuit.h"
#include "game/ui/popups/PopupShare.h"

namespace {

using bench::kStep;

std::unique_ptr<app::GameInstance> StartedGame() { return bench::StartedGame("featherloop-bench-popups"); }

// The templates are preloaded: the popup comes within the call. The share popup shows a
// bird (its photo, read on the first show, comes a frame later).
template <class T>
T* Open() {
  engine::Async<T*> popup = game::UIStation::Canvas<T>();
  if (!popup.IsDone()) return nullptr;
  if constexpr (std::is_same_v<T, game::PopupShare>)
    popup.Value()->Show("Bird1_12");
  else
    popup.Value()->Show();
  return popup.Value();
}

// The level-up opens with its level and reward (its opening runs, its stars twinkle).
template <>
game::PopupLevelUp* Open<game::PopupLevelUp>() {
  engine::Async<game::PopupLevelUp*> popup = game::UIStation::Canvas<game::PopupLevelUp>();
  if (!popup.IsDone()) return nullptr;
  popup.Value()->Show(12, game::BigFloat(123456789));
  return popup.Value();
}

// A new game for every open, so that each one builds the popup from its template; the
// measured part is the open and the frame that first draws (lays out) it.
template <class T>
void BM_PopupFirstOpen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = StartedGame();
    state.ResumeTiming();
    if (!Open<T>()) state.SkipWithError("the popup did not open");
    game->Engine().Tick(kStep);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PopupFirstOpen<game::PopupNoSpace>)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PopupFirstOpen<game::PopupQuit>)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PopupFirstOpen<game::PopupLevelUp>)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PopupFirstOpen<game::PopupOption>)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PopupFirstOpen<game::PopupShare>)->Unit(benchmark::kMillisecond)->Iterations(10);

// Opened before: the open takes it from the station, shows it and draws the frame.
template <class T>
void BM_PopupOpenAgain(benchmark::State& state) {
  auto game = StartedGame();
  T* popup = Open<T>();
  game->Engine().Tick(kStep);
  for (auto _ : state) {
    state.PauseTiming();
    popup->Hide();
    game->Engine().Tick(kStep);
    state.ResumeTiming();
    Open<T>();
    game->Engine().Tick(kStep);
  }
}
BENCHMARK(BM_PopupOpenAgain<game::PopupNoSpace>)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A steady frame with the popup open (after its scale-in), with the loading overlay, whose
// icon turns every frame, and with the level-up, whose stars twinkle every frame. The game
// saves itself every 10 s of changed play, and a save allocates as a save does: frames that
// saved are counted apart.
template <class T>
void BM_FrameWithPopupOpen(benchmark::State& state) {
  auto game = StartedGame();
  Open<T>();
  for (int i = 0; i < 120; ++i) game->Engine().Tick(kStep);
  const game::PlayerDataSystem& players = game::PlayerDataSystem::Instance();
  uint64_t steady = 0, saving = 0, savingFrames = 0;
  for (auto _ : state) {
    const double sinceSave = players.SecondsSinceSave();
    const uint64_t before = bench::Allocations();
    game->Engine().Tick(kStep);
    const uint64_t made = bench::Allocations() - before;
    if (players.SecondsSinceSave() < sinceSave)
      saving += made, ++savingFrames;
    else
      steady += made;
  }
  const double steadyFrames = double(state.iterations()) - double(savingFrames);
  state.counters["allocs_per_frame"] = benchmark::Counter(steadyFrames > 0 ? double(steady) / steadyFrames : 0);
  state.counters["saving_frames"] = benchmark::Counter(double(savingFrames));
  state.counters["allocs_per_saving_frame"] =
      benchmark::Counter(savingFrames ? double(saving) / double(savingFrames) : 0);
}
BENCHMARK(BM_FrameWithPopupOpen<game::PopupNoSpace>)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_FrameWithPopupOpen<game::PopupLoading>)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_FrameWithPopupOpen<game::PopupLevelUp>)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_FrameWithPopupOpen<game::PopupShare>)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
