#include <gtest/gtest.h>

#include <array>
#include <map>

#include "../support/EngineFixture.h"
#include "../support/RecordingBackend.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"

namespace {

using testing_support::RecordingBackend;

class RenderTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine::EngineConfig config;
    config.catalogRoot = testing_support::BuiltCatalog();
    auto backend = std::make_unique<RecordingBackend>();
    recorder = backend.get();
    config.renderBackend = std::move(backend);
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    scene = &NewScene();
    Camera(*scene);
  }
  // A sprite whose texture identifies it in the draw list.
  engine::SpriteRenderer* Sprite(const char* name, int layer, int order, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = parent ? parent->CreateChild(name) : scene->CreateRoot(name);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    auto s = std::make_shared<engine::Sprite>();
    s->texture = std::make_shared<engine::Texture>(100, 100);
    s->rect = {0, 0, 100, 100};
    r->sprite = s;
    r->sortingLayer = layer;
    r->orderInLayer = order;
    textures[r->sprite->texture.get()] = name;
    return r;
  }
  std::vector<std::string> DrawOrder() {
    std::vector<std::string> out;
    for (const auto& d : recorder->draws)
      if (textures.count(d.texture)) out.push_back(textures[d.texture]);
    return out;
  }
  RecordingBackend* recorder = nullptr;
  engine::Scene* scene = nullptr;
  std::map<const engine::Texture*, std::string> textures;
};

TEST_F(RenderTest, SpritesSortByLayerThenOrderThenAge) {
  Sprite("front", 2, 0);
  Sprite("back", 0, 5);
  Sprite("middleLate", 1, 3);
  Sprite("middleEarly", 1, -1);
  Sprite("middleSameOrderSecond", 1, 3);
  Tick();
  EXPECT_EQ(DrawOrder(),
            (std::vector<std::string>{"back", "middleEarly", "middleLate", "middleSameOrderSecond", "front"}));
}

TEST_F(RenderTest, ASortingGroupDrawsItsChildrenTogetherAtTheGroupsPlace) {
  engine::SceneObject* bird = scene->CreateRoot("Bird");
  auto* group = bird->AddComponent<engine::SortingGroup>();
  group->orderInLayer = 5;
  Sprite("birdBody", 0, 0, bird);
  Sprite("birdWing", 0, 1, bird);
  Sprite("between", 0, 3);
  Sprite("above", 0, 9);
  Tick();
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"between", "birdBody", "birdWing", "above"}));
}

// Fading a sorting group's object fades the group as one: its pictures are drawn opaque
// into one layer, and the layer is blended with the group's alpha.
TEST_F(RenderTest, AFadedSortingGroupIsDrawnThroughOneLayer) {
  engine::SceneObject* bird = scene->CreateRoot("Bird");
  bird->AddComponent<engine::SortingGroup>();
  Sprite("birdBody", 0, 0, bird);
  Sprite("birdWing", 0, 1, bird);
  Sprite("other", 0, 5);
  E().tweens.Fade(*bird, 0.5f, 0.01f);
  Tick(3);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"birdBody", "birdWing", "other"}));
  ASSERT_EQ(recorder->layers.size(), 1u);
  EXPECT_EQ(recorder->layers[0].firstDraw, 0u);
  EXPECT_EQ(recorder->layers[0].endDraw, 2u);
  EXPECT_FLOAT_EQ(recorder->layers[0].alpha, 0.5f);
  for (const auto& d : recorder->draws) EXPECT_FLOAT_EQ(d.vertices[0].color.a, 1.0f);  // opaque in the layer

  E().tweens.Fade(*bird, 0, 0.01f);
  Tick(3);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"other"}));  // gone, and no layer for it
  EXPECT_TRUE(recorder->layers.empty());
}

TEST_F(RenderTest, ASpriteLandsWhereTheCameraPutsIt) {
  engine::SpriteRenderer* r = Sprite("s", 0, 0);
  r->Object().SetPosition({1, 0, 0});  // 1 unit right of centre: 100 px at 9.6 half-height on 1920
  Tick();
  ASSERT_EQ(recorder->draws.size(), 1u);
  const auto& v = recorder->draws[0].vertices;
  EXPECT_NEAR(v[0].position.x, 540 + 100 - 50, 0.01);  // bottom-left corner
  EXPECT_NEAR(v[0].position.y, 960 + 50, 0.01);
  EXPECT_NEAR(v[2].position.x, 540 + 100 + 50, 0.01);
}

TEST_F(RenderTest, NineSlicedImagesKeepTheirCornersAndClipListsClip) {
  engine::SceneObject* root = scene->CreateRoot("Canvas");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>();
  engine::SceneObject* panel = root->CreateChild("Panel");
  panel->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 200});
  auto* image = panel->AddComponent<engine::Image>();
  auto s = std::make_shared<engine::Sprite>();
  s->texture = std::make_shared<engine::Texture>(64, 64);
  s->rect = {0, 0, 64, 64};
  for (float& b : s->border) b = 20;
  image->sprite = s;
  image->type = engine::Image::Type::Sliced;
  Tick();
  ASSERT_EQ(recorder->draws.size(), 9u);
  // The bottom-left corner piece stays 20 x 20 canvas units (= pixels at 1080 x 1920).
  const auto& corner = recorder->draws[0].vertices;
  EXPECT_NEAR(corner[1].position.x - corner[0].position.x, 20, 0.01);
  EXPECT_NEAR(corner[0].position.y - corner[3].position.y, 20, 0.01);
  EXPECT_NEAR(corner[0].position.x, 540 - 200, 0.01);
  // The centre piece stretches to what is left.
  const auto& centre = recorder->draws[4].vertices;
  EXPECT_NEAR(centre[1].position.x - centre[0].position.x, 360, 0.01);
}

// A sparkle on a popup: drawn by its canvas at the element's place, in canvas units, and
// not a second time by the world pass (which lies under every canvas).
TEST_F(RenderTest, ParticlesOnACanvasAreDrawnThereAndNotInTheWorld) {
  engine::SceneObject* root = scene->CreateRoot("Canvas");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>();
  engine::SceneObject* stars = root->CreateChild("Stars");
  stars->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {100, 200}, {10, 10});
  auto* emitter = stars->AddComponent<engine::ParticleEmitter>();
  emitter->settings.burst = 1;
  emitter->settings.rate = 0;
  emitter->settings.speedMin = emitter->settings.speedMax = 0;
  emitter->settings.sizeMin = emitter->settings.sizeMax = 0.5f;
  emitter->settings.endSizeFactor = 1;
  emitter->settings.gravity = {};
  emitter->settings.lifetimeMin = emitter->settings.lifetimeMax = 10;
  stars->AddComponent<engine::UiParticles>();
  emitter->Play();
  Tick();
  ASSERT_EQ(recorder->draws.size(), 1u);
  const auto& v = recorder->draws[0].vertices;
  // Half a unit is 50 canvas units, centred 100 right of and 200 above the screen's centre.
  EXPECT_NEAR(v[1].position.x - v[0].position.x, 50, 0.01);
  EXPECT_NEAR((v[0].position.x + v[2].position.x) / 2, 540 + 100, 0.01);
  EXPECT_NEAR((v[0].position.y + v[2].position.y) / 2, 960 - 200, 0.01);
}

TEST(RectTransformMath, AnchorsPivotAndStretch) {
  engine::SceneObject o("Element");
  auto* rt = o.AddComponent<engine::RectTransform>();
  const engine::RectF parent{-540, -960, 1080, 1920};
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->anchoredPosition = {0, -100};
  rt->sizeDelta = {-80, 300};
  const engine::Vec2 size = rt->SizeIn(parent);
  EXPECT_FLOAT_EQ(size.x, 1000);
  EXPECT_FLOAT_EQ(size.y, 300);
  const engine::Vec2 pivot = rt->PivotPosition(parent);
  EXPECT_FLOAT_EQ(pivot.x, 0);
  EXPECT_FLOAT_EQ(pivot.y, 960 - 100);
  const engine::RectF local = rt->LocalRect(parent);
  EXPECT_FLOAT_EQ(local.y, -300);
  rt->pivot = {0.5f, 0.5f};
  rt->Stretch();
  EXPECT_EQ(rt->LocalRect(parent), (engine::RectF{-540, -960, 1080, 1920}));
}

class CanvasScaleTest : public testing_support::EngineFixture {};

TEST_F(CanvasScaleTest, ReferenceResolutionScalesToTheScreen) {
  engine::SceneObject* root = NewScene().CreateRoot("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  E().SetScreenSize({540, 960});
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  E().SetScreenSize({1080, 2400});  // taller than the reference: between width and height fit
  canvas->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
  canvas->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.25f);
  EXPECT_NEAR(canvas->CanvasRect().w, 1080 / 1.25f, 0.01);
}

// The same drawn by the software renderer: where the front picture covers the back one,
// only the front shows through, half transparent over the background.
class LayerPixelsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine::EngineConfig config;
    config.catalogRoot = testing_support::BuiltCatalog();
    config.device.screenSize = {200, 200};
    config.renderBackend = engine::SdlRenderBackend::CreateOffscreen({200, 200});
    ASSERT_NE(config.renderBackend, nullptr);
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    scene = &NewScene();
    auto* camera = scene->CreateRoot("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 1;  // 100 pixels a unit
    camera->background = engine::Color::White();
  }
  // A square of one unit in one colour.
  engine::SpriteRenderer* Square(engine::SceneObject& parent, engine::Color color, float x, int order) {
    engine::PixelImage image(100, 100);
    for (int i = 0; i < 100 * 100; ++i) {
      uint8_t* p = image.rgba.data() + size_t(i) * 4;
      p[0] = uint8_t(color.r * 255), p[1] = uint8_t(color.g * 255), p[2] = uint8_t(color.b * 255), p[3] = 255;
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = E().render.Backend().CreateTexture(image);
    sprite->rect = {0, 0, 100, 100};
    engine::SceneObject* o = parent.CreateChild("Square");
    o->SetLocalPosition({x, 0, 0});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->orderInLayer = order;
    return r;
  }
  std::array<int, 3> PixelAt(const engine::PixelImage& frame, int x, int y) {
    const uint8_t* p = frame.At(x, y);
    return {p[0], p[1], p[2]};
  }
  engine::Scene* scene = nullptr;
};

TEST_F(LayerPixelsTest, AHalfTransparentGroupHidesWhatItsFrontCovers) {
  engine::SceneObject* bird = scene->CreateRoot("Bird");
  bird->AddComponent<engine::SortingGroup>();
  Square(*bird, {1, 0, 0, 1}, -0.25f, 0);  // the back: legs, tail
  Square(*bird, {0, 0, 1, 1}, 0.25f, 1);   // the front: the body over them
  E().tweens.Fade(*bird, 0.5f, 0.01f);
  Tick(3);
  engine::PixelImage frame;
  ASSERT_TRUE(E().render.Capture(frame));
  struct Probe {
    int x;
    std::array<int, 3> rgb;
  };
  const Probe probes[] = {
      {45, {255, 128, 128}},   // the back alone, half over white
      {100, {128, 128, 255}},  // both: the front alone shows
      {140, {128, 128, 255}},  // the front alone
      {190, {255, 255, 255}},  // nothing
  };
  for (const Probe& p : probes) {
    const auto rgb = PixelAt(frame, p.x, 100);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(rgb[size_t(c)], p.rgb[size_t(c)], 2) << "x " << p.x << " channel " << c;
  }
  // Made opaque again, the group is drawn straight onto the frame.
  E().tweens.Fade(*bird, 1, 0.01f);
  Tick(3);
  ASSERT_TRUE(E().render.Capture(frame));
  EXPECT_EQ(PixelAt(frame, 100, 100), (std::array<int, 3>{0, 0, 255}));
}

// A popup's panel: a 9-sliced picture far down a large atlas whose small middle is
// stretched over most of the screen. The software renderer samples such large triangles
// wrongly, so the middle is drawn in smaller pieces; every part shows the middle's colour.
class SlicedPixelsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine::EngineConfig config;
    config.catalogRoot = testing_support::BuiltCatalog();
    config.device.screenSize = {1080, 1920};
    config.renderBackend = engine::SdlRenderBackend::CreateOffscreen({1080, 1920});
    ASSERT_NE(config.renderBackend, nullptr);
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    scene = &NewScene();
  }
  engine::Scene* scene = nullptr;
};

TEST_F(SlicedPixelsTest, AStretchedMiddleShowsItsOwnColourEverywhere) {
  // Green everywhere but the picture: red borders of 60 pixels round a blue middle.
  engine::PixelImage atlas(2048, 2560);
  const int top = 2158;
  for (int y = 0; y < atlas.height; ++y)
    for (int x = 0; x < atlas.width; ++x) {
      uint8_t* p = atlas.At(x, y);
      const bool inside = x < 160 && y >= top && y < top + 160;
      const bool middle = inside && x >= 60 && x < 100 && y >= top + 60 && y < top + 100;
      p[0] = inside && !middle ? 255 : 0, p[1] = inside ? 0 : 255, p[2] = middle ? 255 : 0, p[3] = 255;
    }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = E().render.Backend().CreateTexture(atlas);
  sprite->rect = {0, float(top), 160, 160};
  for (float& b : sprite->border) b = 60;
  engine::SceneObject* root = scene->CreateRoot("Canvas");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>();
  engine::SceneObject* panel = root->CreateChild("Panel");
  panel->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {880, 860});
  auto* image = panel->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->type = engine::Image::Type::Sliced;
  Tick();
  engine::PixelImage frame;
  ASSERT_TRUE(E().render.Capture(frame));
  // The middle spans x 160 … 920 and y 590 … 1330 on the screen; probe a grid inside it.
  for (int y = 620; y <= 1300; y += 85)
    for (int x = 190; x <= 890; x += 70) {
      const uint8_t* p = frame.At(x, y);
      ASSERT_TRUE(p[0] < 8 && p[1] < 8 && p[2] > 247)
          << "at " << x << ", " << y << ": " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
    }
}

}  // namespace
