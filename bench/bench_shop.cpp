// The shop in the started game through the null renderer: the first opening, which builds
// its forty rows from their template and lays their texts out; a later opening, which only
// refreshes them; and the frames of a finger scrolling the list, which must allocate
// nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "AllocationCounter.h"
#include "StartedGame.h"
#include "app/GameInstance.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/scene/GameSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupShop.h"

namespace {

using bench::kStep;

std::unique_ptr<app::GameInstance> StartedGame() { return bench::StartedGame("featherloop-bench-shop"); }

// The templates and tables are preloaded: the shop and its rows come within the call.
game::PopupShop* OpenShop() {
  engine::Async<game::PopupShop*> shop = game::UIStation::Canvas<game::PopupShop>();
  if (!shop.IsDone() || !shop.Value()->IsBuilt()) return nullptr;
  shop.Value()->Show();
  return shop.Value();
}

// A new game for every opening; measured: the opening and the frame that first draws it.
void BM_ShopFirstOpen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = StartedGame();
    state.ResumeTiming();
    if (!OpenShop()) state.SkipWithError("the shop did not open with its rows");
    game->Engine().Tick(kStep);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ShopOpenAgain(benchmark::State& state) {
  auto game = StartedGame();
  game::PopupShop* shop = OpenShop();
  game->Engine().Tick(kStep);
  for (auto _ : state) {
    state.PauseTiming();
    shop->Hide();
    game->Engine().Tick(kStep);
    state.ResumeTiming();
    OpenShop();
    game->Engine().Tick(kStep);
  }
}
BENCHMARK(BM_ShopOpenAgain)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A finger on the list moving up and down by 6 pixels a frame: every frame moves the rows.
void BM_FrameShopScrolling(benchmark::State& state) {
  auto game = StartedGame();
  game::PopupShop* shop = OpenShop();
  for (int i = 0; i < 60; ++i) game->Engine().Tick(kStep);
  engine::Engine& e = game->Engine();
  const engine::Vec2 start = shop->scroll->Object().GetComponent<engine::RectTransform>()->ScreenCenter();
  e.input.PushPointer(engine::PointerAction::Down, 0, start);
  e.Tick(kStep);
  int frame = 0;
  auto at = [&] { return start + engine::Vec2{0, float((frame / 100) % 2 ? 100 - frame % 100 : frame % 100) * 6}; };
  for (; frame < 240; ++frame) {  // the drag begins, the lists of the frame grow once
    e.input.PushPointer(engine::PointerAction::Move, 0, at());
    e.Tick(kStep);
  }
  if (!shop->scroll->IsDragging()) state.SkipWithError("the list is not being dragged");
  uint64_t total = 0;
  for (auto _ : state) {
    e.input.PushPointer(engine::PointerAction::Move, 0, at());
    ++frame;
    const uint64_t before = bench::Allocations();
    e.Tick(kStep);
    total += bench::Allocations() - before;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(double(total) / double(state.iterations()));
}
BENCHMARK(BM_FrameShopScrolling)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
