/*
 * Shows a bird either as four layered pictures under one animator or as a single still picture.
 * BuildBirdLookUI creates the object tree and fills in the pointers that the methods of UIBirdLook
 * use, so it has to come before SetBird. SetBird can run again on the same look and switches
 * between the two forms as the pictures allow.
 */
#include "game/ui/UIBirdLook.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/ResourceStation.h"
#include "game/tables/BirdTable.h"

namespace game {
namespace {

// The order matters twice: later children are drawn over earlier ones, and SetBird takes index 3
// for the lid. The names serve both as child names and as endings of the sprite names.
constexpr std::array<const char*, 4> kLayers = {"Back", "Wing", "Front", "Lid"};

engine::Image* Layer(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = parent.CreateChild(name);
  o->AddComponent<engine::RectTransform>()->Stretch();
  auto* image = o->AddComponent<engine::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

}  // namespace

void UIBirdLook::SetBird(const std::string& id) {
  const BirdTable* birds = ResourceStation::Instance().HasTable(BirdTable::kName)
                               ? ResourceStation::Instance().LoadedTable<BirdTable>()
                               : nullptr;
  // Without the bird table the id itself is used as the picture name.
  const std::string asset = birds ? birds->Asset(id) : id;
  AtlasStation& atlases = AtlasStation::Instance();
  bool layered = true;
  // The loop ends at the first missing picture, and one gap is enough to drop all the layers for
  // the still picture. Layers already dressed by then are hidden below.
  for (size_t i = 0; i < layers.size() && layered; ++i) {
    layers[i]->sprite = atlases.CachedSprite(eBundle::BirdAnimate, asset + "_" + kLayers[i]);
    layered = layers[i]->sprite != nullptr;
  }
  // The closed eye shows only while the clip blinks.
  for (size_t i = 0; i < 3; ++i) layers[i]->Object().SetActive(layered);
  layers[3]->Object().SetActive(false);
  still->sprite = layered ? nullptr : atlases.CachedSprite(eBundle::BirdSpriteAtlas, asset);
  still->Object().SetActive(!layered);
  // The clip is read by the preload; a look made before then finds it here.
  if (!animator->controller) animator->controller = ClipLibrary::Instance().Clips(eBundle::BirdAnimate, "BirdLook");
  if (animator->controller) animator->Play("Idle");
  // A reused look may still have the speed its last user set.
  SetSpeed(1);
}

void UIBirdLook::SetSpeed(float speed) { animator->speed = speed; }

float UIBirdLook::Speed() const { return animator->speed; }

std::unique_ptr<engine::SceneObject> BuildBirdLookUI() {
  auto root = std::make_unique<engine::SceneObject>(UIBirdLook::kTemplate);
  root->AddComponent<engine::RectTransform>()->Stretch();
  auto* look = root->AddComponent<UIBirdLook>();
  // The clip moves the look and its "Wing" and "Lid" parts, as on the board.
  engine::SceneObject* animated = root->CreateChild("Look");
  animated->AddComponent<engine::RectTransform>()->Stretch();
  look->animator = animated->AddComponent<engine::Animator>();
  for (size_t i = 0; i < kLayers.size(); ++i) look->layers[i] = Layer(*animated, kLayers[i]);
  look->layers[3]->Object().SetActive(false);
  // A child of the root and not of "Look", so the clip's movement of "Look" does not carry it
  // along.
  look->still = Layer(*root, "Still");
  look->still->Object().SetActive(false);
  return root;
}

}  // namespace game
