/*
 * Builds the decorations' scene objects from one table of looks. Register stores a small builder
 * for each row, and nothing is created until that builder is called. Build then makes a root with
 * a picture or a grid of tiles, adds the finish line for the bird house, then the star burst, and
 * last the animator with its clips. Sprites are fetched from the props atlas during that call, and
 * a missing decoration picture is replaced by a plain disc.
 */
#include "game/track/DecorationTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/ResourceStation.h"
#include "game/save/eFeatureDeco.h"
#include "game/track/TrackPlanner.h"
#include "game/ui/StandInArt.h"
#include "game/ui/aFDAttribute.h"

namespace game {

namespace {

// How each decoration is drawn: its picture in the props atlas, whether it covers the
// field in four tiles, its sorting, and the finish line the bird house brings.
struct DecorationLook {
  // For a covering look this is only a prefix: Build adds the tile number, as in "Deco_Fence_0" to
  // "Deco_Fence_15".
  const char* picture;
  const char* layer;
  eFeatureDeco deco;
  int order;
  bool covers;  // the field-sized pictures, in sixteen tiles of 2.7 × 4.8 units as the field
};

// Rows must stay in static storage, because the registered builders refer to them. Order -6 draws
// above the covers at -8 and the finish lines at -7 within the same layer.
constexpr DecorationLook kLooks[] = {
    {"Deco_TrackLand", "Background", TrackLand, DecorationTemplates::kCoverOrder, true},
    {"Deco_BirdHome", "Place", BirdHome, 0, false},
    {"Deco_Waterfall", "Background", Waterfall, -6, false},
    {"Shed", "Place", Shed, 0, false},
    {"Deco_Rafflesia", "Background", Rafflesia, -6, false},
    {"Deco_Forest", "Background", Forest, -6, false},
    {"Deco_Fence", "Background", Fence, DecorationTemplates::kCoverOrder, true},
};

engine::SpriteRenderer* Picture(engine::SceneObject& parent, const std::string& name, const std::string& picture,
                                const DecorationLook& look) {
  engine::SceneObject* o = parent.CreateChild(name);
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->sprite = AtlasStation::Instance().CachedSprite(eBundle::PropsAtlas, picture);
  if (!r->sprite)
    r->sprite = StandInDisc(120, engine::Color::Rgba8(230, 200, 150), engine::Color::Rgba8(31, 41, 72), 5);
  r->sortingLayer = engine::SortingLayers::Order(look.layer);
  r->orderInLayer = look.order;
  return r;
}

// Gold stars burst round a decoration just claimed.
void AddSparkle(engine::SceneObject& root, bool covers) {
  auto* sparkle = root.CreateChild(DecorationTemplates::kSparkle)->AddComponent<engine::ParticleEmitter>();
  // Enabling the object does not start the stars; the burst has to be played by a separate call.
  sparkle->playOnEnable = false;
  sparkle->sprite = AtlasStation::Instance().CachedSprite(eBundle::PropsAtlas, "Star");
  sparkle->sortingLayer = engine::SortingLayers::Order("Effect");
  engine::ParticleSettings& s = sparkle->settings;
  // A covering look needs more stars over a wider radius. One run gives about 24 + 60 × 0.6 = 60
  // of them, below the cap of 96; a small look gives 14 + 20 × 0.6 = 26, below 48.
  s.loop = false, s.duration = 0.6f, s.rate = covers ? 60 : 20, s.burst = covers ? 24 : 14;
  s.lifetimeMin = 0.6f, s.lifetimeMax = 1.2f, s.speedMin = 1.0f, s.speedMax = 2.6f;
  s.sizeMin = 0.18f, s.sizeMax = 0.36f, s.radius = covers ? 4.4f : 0.6f, s.gravity = {0, -1.2f};
  s.maxParticles = covers ? 96 : 48;
  s.startColor = engine::Color::Rgba8(255, 236, 140);
  s.endColor = {1, 0.93f, 0.55f, 0};
}

// The bird house's own finish line, golden, across the right straight at the goal.
void AddHomeFinishLine(engine::SceneObject& root) {
  const engine::Vec2 home = aFDAttribute::GetPostion(BirdHome);
  engine::SceneObject* line = root.CreateChild("FinishLineHome");
  // The child's position is relative to the root, which is taken to stand at the bird house's
  // place. Subtracting that place puts the line at x = MINOR_AXIS, y = 0 on the track wherever the
  // house is moved.
  line->SetLocalPosition({TrackPlanner::MINOR_AXIS - home.x, -home.y, 0});
  auto* r = line->AddComponent<engine::SpriteRenderer>();
  r->sprite = AtlasStation::Instance().CachedSprite(eBundle::PropsAtlas, "GoalLineHome");
  r->sortingLayer = engine::SortingLayers::Order("Background");
  r->orderInLayer = DecorationTemplates::kFinishLineOrder;
}

std::unique_ptr<engine::SceneObject> Build(const DecorationLook& look) {
  auto root = std::make_unique<engine::SceneObject>(FeatureDecoName(look.deco));
  engine::SceneObject* holder = root->CreateChild(DecorationTemplates::kLook);
  if (look.covers) {
    for (int q = 0; q < DecorationTemplates::kCoverTiles; ++q) {
      engine::SpriteRenderer* tile =
          Picture(*holder, "Tile" + std::to_string(q), std::string(look.picture) + "_" + std::to_string(q), look);
      // Tile centres, row by row from the top left; q / 4 is a whole-number division that gives
      // the row. Tile 0 sits at (-4.05, 7.2), tile 5 at (-1.35, 2.4) and tile 15 at (4.05, -7.2),
      // so the grid spans 10.8 × 19.2 units round the root.
      tile->Object().SetLocalPosition({-4.05f + 2.7f * float(q % 4), 7.2f - 4.8f * float(q / 4), 0});
    }
  } else {
    // The picture is the holder's own: the shed's is swapped for its bonus picture.
    auto* r = holder->AddComponent<engine::SpriteRenderer>();
    r->sprite = AtlasStation::Instance().CachedSprite(eBundle::PropsAtlas, look.picture);
    if (!r->sprite)
      r->sprite = StandInDisc(120, engine::Color::Rgba8(230, 200, 150), engine::Color::Rgba8(31, 41, 72), 5);
    r->sortingLayer = engine::SortingLayers::Order(look.layer);
    r->orderInLayer = look.order;
  }
  if (look.deco == BirdHome) AddHomeFinishLine(*root);
  AddSparkle(*root, look.covers);
  root->AddComponent<engine::Animator>()->controller =
      ClipLibrary::Instance().Clips(eBundle::Background, look.covers ? "DecoCover" : "DecoLook");
  return root;
}

}  // namespace

void DecorationTemplates::Register(engine::TemplateRegistry& templates) {
  // The loop variable must remain a reference: the builder captures it, and a copy would be gone
  // by the time the builder runs.
  for (const DecorationLook& look : kLooks)
    templates.Register(ResourceStation::Key(eBundle::Background, FeatureDecoName(look.deco)),
                       [&look] { return Build(look); });
}

}  // namespace game
