// A translucent bird is translucent as a whole: what its own pictures hide (the legs and
// tail behind its body, the body behind its wing) stays hidden. Drawn by the software
// renderer with the generated pictures: at half alpha every pixel is half the opaque
// bird over the background.
#include <gtest/gtest.h>

#include <functional>

#include "../support/EngineFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "game/birds/Bird.h"
#include "game/core/Singleton.h"
#include "game/resources/ResourceStation.h"
#include "game/scene/GameScenes.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"

namespace {

using namespace game;

constexpr int kSize = 240;
const engine::Color kField = engine::Color::Rgba8(148, 208, 120);

class TranslucentBirdTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    SingletonRegistry::ResetAll();
    engine::EngineConfig config;
    config.catalogRoot = testing_support::BuiltCatalog();
    config.deterministicLoads = true;
    config.seed = 42;
    config.device.screenSize = {kSize, kSize};
    config.renderBackend = engine::SdlRenderBackend::CreateOffscreen({kSize, kSize});
    ASSERT_NE(config.renderBackend, nullptr);
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    RegisterGameScenes(E());
    engine::Scene& s = NewScene();
    ResourceStation& rs = ResourceStation::Instance();
    Await(rs.PreloadAssets<std::string>(eBundle::BirdAnimate));  // the look's clips
    auto* camera = s.CreateRoot("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 1.2f;  // 100 pixels a unit
    camera->background = kField;
    Await(rs.PreloadAssets<engine::SpriteAtlas>(eBundle::BirdSpriteAtlas));
    Await(rs.PreloadAssets<engine::SpriteAtlas>(eBundle::BirdAnimate));
    Await(rs.LoadJson<BirdTable>());
    Await(rs.LoadJson<LevelColorTable>());
    bird = s.AddRoot(BuildBirdTemplate())->GetComponent<Bird>();
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    EngineFixture::TearDown();
  }
  template <class A>
  void Await(A a) {
    for (int i = 0; i < 20 && a.IsPending(); ++i) Tick();
    ASSERT_TRUE(a.IsDone());
  }
  // The look held still: its breathing and blinking would make two frames differ.
  void LoadStillLook(const std::string& id) {
    bird->SetSprite(id);
    ASSERT_TRUE(bird->HasAnimate());
    bird->animate->Object().GetComponent<engine::Animator>()->SetEnabled(false);
  }
  engine::PixelImage Frame() {
    Tick(3);  // tweens reach their end
    engine::PixelImage frame;
    EXPECT_TRUE(E().render.Capture(frame));
    return frame;
  }
  Bird* bird = nullptr;
};

// The pixels of the translucent frame that are not half the opaque one over the field.
int PixelsNotHalfway(const engine::PixelImage& opaque, const engine::PixelImage& half, int& birdPixels) {
  int wrong = 0;
  birdPixels = 0;
  const uint8_t field[3] = {148, 208, 120};
  for (int y = 0; y < opaque.height; ++y)
    for (int x = 0; x < opaque.width; ++x) {
      const uint8_t* o = opaque.At(x, y);
      const uint8_t* h = half.At(x, y);
      bool isBird = false, off = false;
      for (int c = 0; c < 3; ++c) {
        isBird |= o[c] != field[c];
        off |= std::abs(int(h[c]) - (int(o[c]) + int(field[c])) / 2) > 12;
      }
      birdPixels += isBird;
      wrong += off;
    }
  return wrong;
}

TEST_F(TranslucentBirdTest, AHalfTransparentBirdIsHalfTheOpaqueBird) {
  struct Case {
    const char* what;
    std::function<void(Bird&)> opaque, half;
  };
  const Case cases[] = {
      // The ghost of a held or running bird: the still picture on the left copy.
      {"the ghost",
       [](Bird& b) {
         b.RecoverAnimate(), b.ChangeSpriteAlpha(0), b.leftCopy->color = {1, 1, 1, 1};
       },
       [](Bird& b) { b.RecoverAnimate(), b.ChangeSpriteAlpha(0.5f); }},
      // The animated look in its four layers, faded through the visual that holds them.
      {"the faded look", [](Bird& b) { engine::Engine::Current()->tweens.Fade(*b.visual, 1, 0.01f); },
       [](Bird& b) { engine::Engine::Current()->tweens.Fade(*b.visual, 0.5f, 0.01f); }},
  };
  for (const char* id : {"Bird1_27", "Bird1_12", "Bird1_2"}) {
    for (const Case& c : cases) {
      LoadStillLook(id);
      c.opaque(*bird);
      const engine::PixelImage opaque = Frame();
      c.half(*bird);
      const engine::PixelImage half = Frame();
      int birdPixels = 0;
      const int wrong = PixelsNotHalfway(opaque, half, birdPixels);
      EXPECT_GT(birdPixels, 2000) << id << ", " << c.what << ": the bird is not in the picture";
      EXPECT_LT(wrong, birdPixels / 200) << id << ", " << c.what << ": " << wrong << " of " << birdPixels
                                         << " pixels are not half the opaque bird over the field";
    }
  }
}

}  // namespace
