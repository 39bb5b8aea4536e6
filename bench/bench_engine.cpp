// The engine's frame path: the update loop's pass, a whole frame of a busy scene, the
// sound mix of a pile-up (the audio thread's block and the frame's starts), translucent
// birds drawn by the software renderer, and the layout of a wrapped Japanese text.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/audio/SoftMixer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/storage/Files.h"
#include "game/core/UpdateSystem.h"

namespace {

std::unique_ptr<engine::Engine> MakeEngine() {
  engine::EngineConfig config;
  config.catalogRoot = FEATHERLOOP_DEFAULT_CATALOG;
  config.deterministicLoads = true;
  return std::make_unique<engine::Engine>(std::move(config));
}

engine::Scene& LoadEmptyScene(engine::Engine& e) {
  e.scenes.Register(1, "Bench", [](engine::Scene&) {});
  return *e.scenes.LoadSceneNow(1);
}

struct Counter : game::iUpdate {
  int ticks = 0;
  bool IsEnable() const override { return true; }
  bool IsActive() const override { return true; }
  void UpdateDo() override { benchmark::DoNotOptimize(++ticks); }
};

void BM_UpdateSystemPass1000(benchmark::State& state) {
  auto e = MakeEngine();
  LoadEmptyScene(*e);
  game::UpdateSystem* system = game::UpdateSystem::Instance();
  std::vector<Counter> counters(1000);
  for (Counter& c : counters) system->AddToList(&c);
  e->Tick(1.0 / 60);
  const uint64_t before = bench::Allocations();
  for (auto _ : state) system->UpdateDo();
  state.counters["allocs_per_pass"] =
      benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
  e.reset();
  game::SingletonRegistry::ResetAll();
}
BENCHMARK(BM_UpdateSystemPass1000);

void BM_Frame300Sprites50Tweens(benchmark::State& state) {
  auto e = MakeEngine();
  engine::Scene& scene = LoadEmptyScene(*e);
  scene.CreateRoot("Camera")->AddComponent<engine::Camera>();
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = std::make_shared<engine::Texture>(128, 128);
  sprite->rect = {0, 0, 128, 128};
  std::vector<engine::SceneObject*> objects;
  for (int i = 0; i < 300; ++i) {
    engine::SceneObject* o = scene.CreateRoot("Sprite");
    o->SetPosition({float(i % 15) - 7, float(i / 15) - 10, 0});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->orderInLayer = i % 7;
    objects.push_back(o);
  }
  // Long tweens, so that all fifty run through every measured frame.
  for (int i = 0; i < 50; ++i) e->tweens.LocalMove(*objects[size_t(i)], {0, 100, 0}, 1e6f);
  for (int i = 0; i < 3; ++i) e->Tick(1.0 / 60);
  const uint64_t before = bench::Allocations();
  for (auto _ : state) e->Tick(1.0 / 60);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
  state.counters["drawn"] = double(e->render.DrawnLastFrame());
  state.counters["tweens"] = double(e->tweens.ActiveCount());
}
BENCHMARK(BM_Frame300Sprites50Tweens);

// One block of the device (1024 frames at 44.1 kHz) with every voice taken, after the
// frame's starts of ten coins and a fuse, as in the worst pile-up of play.
void BM_MixPileUpBlock(benchmark::State& state) {
  engine::SoftMixer mixer(44100);
  const std::vector<int16_t> coin(26460, 12000), fuse(54000, -9000), music(44100 * 17 * 2, 3000);
  mixer.Start({music.data(), music.size() / 2, 2}, true, 0.4f);
  std::vector<std::vector<int16_t>> others(engine::SoftMixer::kVoices, std::vector<int16_t>(44100, 5000));
  for (const auto& o : others) mixer.Start({o.data(), o.size(), 1}, false, 1);
  std::vector<int16_t> out(1024 * 2);
  mixer.Mix(out.data(), 1024);
  const uint64_t before = bench::Allocations();
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) mixer.Start({coin.data(), coin.size(), 1}, false, 1);
    mixer.Start({fuse.data(), fuse.size(), 1}, false, 1);
    mixer.Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["allocs_per_block"] =
      benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
  state.counters["voices"] = double(mixer.PlayingCount());
}
BENCHMARK(BM_MixPileUpBlock);
// Ten birds of four overlapping layers each, drawn by the software renderer at 1080 × 1920:
// opaque (argument 0), or each bird half transparent as a whole through the offscreen
// layer (argument 1). The difference is what ten translucent birds cost a frame. The
// clear colour alternates so that every frame is drawn whole, as when all of it changes:
// a frame the same as the last one draws nothing again.
void BM_SoftwareFrameTenBirds(benchmark::State& state) {
  engine::EngineConfig config;
  config.catalogRoot = FEATHERLOOP_DEFAULT_CATALOG;
  config.deterministicLoads = true;
  config.renderBackend = engine::SdlRenderBackend::CreateOffscreen({1080, 1920});
  auto e = std::make_unique<engine::Engine>(std::move(config));
  engine::Scene& scene = LoadEmptyScene(*e);
  auto* camera = scene.CreateRoot("Camera")->AddComponent<engine::Camera>();
  engine::PixelImage image(160, 160);
  for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = uint8_t(i % 4 == 3 ? 255 : (i * 7) % 256);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = e->render.Backend().CreateTexture(image);
  sprite->rect = {0, 0, 160, 160};
  sprite->pixelsPerUnit = 112.5f;
  for (int b = 0; b < 10; ++b) {
    engine::SceneObject* bird = scene.CreateRoot("Bird");
    bird->SetPosition({float(b % 3) * 3 - 3, float(b / 3) * 3 - 4.5f, 0});
    bird->SetLocalScale({1.3f, 1.3f, 1});
    bird->AddComponent<engine::SortingGroup>()->alpha = state.range(0) ? 0.5f : 1.0f;
    for (int layer = 0; layer < 4; ++layer) {
      engine::SceneObject* part = bird->CreateChild("Layer");
      part->SetLocalPosition({0.05f * float(layer), 0, 0});
      auto* r = part->AddComponent<engine::SpriteRenderer>();
      r->sprite = sprite;
      r->orderInLayer = layer;
    }
  }
  const engine::Color clear = camera->background;
  const engine::Color otherClear{clear.r, clear.g, clear.b > 0.5f ? clear.b - 0.02f : clear.b + 0.02f, clear.a};
  bool other = false;
  const auto frame = [&] {
    camera->background = (other = !other) ? otherClear : clear;
    e->Tick(1.0 / 60);
  };
  for (int i = 0; i < 3; ++i) frame();
  const uint64_t before = bench::Allocations();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
}
BENCHMARK(BM_SoftwareFrameTenBirds)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A reminder text in Japanese wrapped at eight characters with the line-breaking rules:
// laid out anew each time (argument 0: what a changed text costs), or handed the same
// text again, as every frame does (argument 1: nothing is laid out or allocated).
void BM_TextLayoutJapaneseWrapped(benchmark::State& state) {
  auto e = MakeEngine();
  auto file = engine::ReadWholeFile(std::filesystem::path(FEATHERLOOP_DEFAULT_CATALOG) / "EngineTest/EngineCJK.ttc");
  if (!file) return state.SkipWithError("no CJK font in the catalog");
  engine::TextStyle style;
  style.font = std::make_shared<engine::FontAsset>(
      "EngineCJK.ttc", std::make_shared<std::vector<unsigned char>>(file->begin(), file->end()), 0);
  style.size = 40;
  style.maxWidth = 8 * style.size;
  const std::string texts[] = {"同じ鳥が2羽、もっとめずらしい鳥への合体を待っています。",
                               "会いたいな！あと数回の合体でめずらしい鳥に出会えます。"};
  engine::TextLayout layout;
  layout.Update(texts[0], style, e->render.Backend());
  const bool same = state.range(0) == 1;
  size_t n = 0;
  const uint64_t before = bench::Allocations();
  for (auto _ : state) {
    layout.Update(texts[same ? 0 : ++n % 2], style, e->render.Backend());
    benchmark::DoNotOptimize(layout.LineCount());
  }
  state.counters["allocs_per_update"] =
      benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
  state.counters["lines"] = double(layout.LineCount());
}
BENCHMARK(BM_TextLayoutJapaneseWrapped)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
