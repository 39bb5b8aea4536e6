#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "../support/EngineFixture.h"
#include "../support/RecordingBackend.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWorldView.h"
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
  // The nine pieces share one texture and go to the backend as one draw of nine quads.
  ASSERT_EQ(recorder->draws.size(), 1u);
  const auto& pieces = recorder->draws[0].vertices;
  ASSERT_EQ(pieces.size(), 9u * 4);
  ASSERT_EQ(recorder->draws[0].indices.size(), 9u * 6);
  // The bottom-left corner piece stays 20 x 20 canvas units (= pixels at 1080 x 1920).
  const auto* corner = &pieces[0];
  EXPECT_NEAR(corner[1].position.x - corner[0].position.x, 20, 0.01);
  EXPECT_NEAR(corner[0].position.y - corner[3].position.y, 20, 0.01);
  EXPECT_NEAR(corner[0].position.x, 540 - 200, 0.01);
  // The centre piece stretches to what is left.
  const auto* centre = &pieces[4 * 4];
  EXPECT_NEAR(centre[1].position.x - centre[0].position.x, 360, 0.01);
}

// Pictures of one texture drawn one after another are one draw; a picture of another
// texture between them keeps its place, so what is in front stays in front.
TEST_F(RenderTest, BatchesJoinNeighboursOfOneTextureAndKeepTheOrder) {
  auto* a = Sprite("a", 0, 0);
  auto* b = Sprite("b", 0, 1);
  auto* a2 = Sprite("a2", 0, 2);
  a2->sprite = a->sprite;
  auto* a3 = Sprite("a3", 0, 3);
  a3->sprite = a->sprite;
  (void)b;
  Tick();
  ASSERT_EQ(DrawOrder(), (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_EQ(recorder->draws[0].vertices.size(), 4u);
  ASSERT_EQ(recorder->draws[2].vertices.size(), 8u);
  // The second quad's indices count from its own first vertex in the batch.
  const auto& idx = recorder->draws[2].indices;
  ASSERT_EQ(idx.size(), 12u);
  EXPECT_EQ(*std::min_element(idx.begin() + 6, idx.end()), 4);
  EXPECT_EQ(*std::max_element(idx.begin(), idx.end()), 7);
}

// A bird shown on a popup: its sprite is drawn in the canvas where the view stands (over
// the panel, under what follows it), scaled by the view's units, and not by the world pass.
TEST_F(RenderTest, ACanvasWorldViewDrawsItsSpritesInTheCanvasInsteadOfTheWorld) {
  Sprite("world", 0, 0);
  engine::SceneObject* root = scene->CreateRoot("Canvas");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>();
  const auto image = [&](const char* name) {
    engine::SceneObject* o = root->CreateChild(name);
    o->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {600, 600});
    auto s = std::make_shared<engine::Sprite>();
    s->texture = std::make_shared<engine::Texture>(8, 8);
    s->rect = {0, 0, 8, 8};
    o->AddComponent<engine::Image>()->sprite = s;
    textures[s->texture.get()] = name;
  };
  image("panel");
  engine::SceneObject* view = root->CreateChild("View");
  view->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {300, -400}, {400, 400});
  view->AddComponent<engine::CanvasWorldView>()->pixelsPerUnit = 200;
  engine::SpriteRenderer* bird = Sprite("bird", 5, 0, view);
  bird->Object().SetLocalPosition({0.5f, 0, 0});
  Sprite("wing", 5, 1, &bird->Object());
  image("cover");
  Tick();
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"world", "panel", "bird", "wing", "cover"}));
  // One unit is 200 canvas units (pixels at 1080 x 1920): the 1-unit sprite, half a unit
  // right of the view's centre.
  const auto& v = recorder->draws[2].vertices;
  EXPECT_NEAR(v[0].position.x, 540 + 300 + 100 - 100, 0.01);
  EXPECT_NEAR(v[2].position.x, 540 + 300 + 100 + 100, 0.01);
  EXPECT_NEAR(v[0].position.y, 960 + 400 + 100, 0.01);

  // Taken out of the view (back to a pool, onto the board) it is a world sprite again.
  bird->Object().SetParent(nullptr, true);
  Tick();
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"world", "bird", "wing", "panel", "cover"}));
}

// Calmer effects: every emitter gives birth to a share of its particles, bursts and
// rates alike, and a burst keeps at least one.
TEST_F(RenderTest, ParticleDensityThinsBurstsAndRates) {
  struct Restore {
    ~Restore() { engine::ParticleEmitter::SetDensity(1); }
  } restore;
  struct Case {
    float density;
    int burst, rate, bornFromBurst, bornInASecond;
  };
  const Case cases[] = {{1, 20, 30, 20, 30}, {0.35f, 20, 30, 7, 10}, {0.35f, 1, 0, 1, 0}, {0, 5, 30, 1, 0}};
  for (const Case& c : cases) {
    engine::ParticleEmitter::SetDensity(c.density);
    engine::SceneObject* o = scene->CreateRoot("Sparks");
    auto* emitter = o->AddComponent<engine::ParticleEmitter>();
    emitter->playOnEnable = false;
    emitter->settings.burst = c.burst;
    emitter->settings.rate = float(c.rate);
    emitter->settings.loop = true;
    emitter->settings.lifetimeMin = emitter->settings.lifetimeMax = 100;
    emitter->settings.maxParticles = 200;
    emitter->Play();
    EXPECT_EQ(emitter->AliveCount(), c.bornFromBurst) << c.density << " " << c.burst;
    for (int i = 0; i < 60; ++i) emitter->Advance(1.0f / 60, 1.0f / 60);
    EXPECT_NEAR(emitter->AliveCount() - c.bornFromBurst, c.bornInASecond, 1) << c.density << " " << c.rate;
  }
}

// A canvas group below alpha 1 draws its part through one layer laid on at that alpha;
// at 0 nothing of it is drawn, at 1 it draws as if it were not there.
TEST_F(RenderTest, ACanvasGroupFadesItsPartThroughOneLayer) {
  engine::SceneObject* root = scene->CreateRoot("Canvas");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>();
  engine::SceneObject* panel = root->CreateChild("Panel");
  panel->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {}, {200, 200});
  panel->AddComponent<engine::Image>();
  engine::SceneObject* inner = panel->CreateChild("Inner");
  inner->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {}, {50, 50});
  inner->AddComponent<engine::Image>();
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  Tick();
  EXPECT_TRUE(recorder->layers.empty());
  ASSERT_FALSE(recorder->draws.empty());
  group->alpha = 0.4f;
  Tick();
  ASSERT_EQ(recorder->layers.size(), 1u);
  EXPECT_FLOAT_EQ(recorder->layers[0].alpha, 0.4f);
  EXPECT_EQ(recorder->layers[0].firstDraw, 0u);
  EXPECT_EQ(recorder->layers[0].endDraw, recorder->draws.size());                      // the panel and what lies on it
  for (const auto& d : recorder->draws) EXPECT_FLOAT_EQ(d.vertices[0].color.a, 1.0f);  // opaque in the layer
  group->alpha = 0;
  Tick();
  EXPECT_TRUE(recorder->layers.empty());
  EXPECT_TRUE(recorder->draws.empty());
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
