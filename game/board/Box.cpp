/*
 * Runs a box from its drop onto a place until it goes back to the pool. SetBox gives a pooled box
 * its type, bird ID, look and first state; Open later clears the place, pays the income, puts the
 * bird there and returns the box to the pool. The same object is used again and again, so SetBox
 * must set afresh whatever the last use left behind. The animation speed follows the speed-up,
 * both when the box is set and whenever the speed-up reports a change.
 */
#include "game/board/Box.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/MusicSystem.h"
#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/economy/SpeedUpSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/ui/GamePictures.h"
#include "game/ui/ParticleTemplates.h"
#include "game/ui/StandInArt.h"

namespace game {

namespace {

// The two stand-in looks, shared while any box shows them.
std::shared_ptr<const engine::Sprite> Look(bool yellow) {
  // Weak pointers, so the cache alone keeps no sprite alive. The bool is the index: 0 is blue, 1
  // is yellow.
  static std::weak_ptr<const engine::Sprite> made[2];
  // Locking gives a strong pointer at once, so the sprite cannot go away between this test and the
  // return.
  std::shared_ptr<const engine::Sprite> s = made[yellow].lock();
  if (!s) {
    s = yellow ? Prop("Box_yellow",
                      [] {
                        return StandInBox(150, engine::Color::Rgba8(255, 214, 70), engine::Color::Rgba8(230, 70, 90));
                      })
               : Prop("Box_blue", [] {
                   return StandInBox(150, engine::Color::Rgba8(90, 160, 235), engine::Color::Rgba8(255, 236, 120));
                 });
    made[yellow] = s;
  }
  return s;
}

}  // namespace

void Box::SetBox(eBoxType boxType, const std::string& id) {
  MusicSystem::Instance()->PlaySound(SoundName::BoxDrop);
  PlayParticle("ParticleSmoke", boxTransform->Position());
  // The type must be stored before SetAnimate and SetState, which both choose by it.
  BoxType = boxType;
  BirdID = id;
  SetAnimate();
  SetState(BoxType == eBoxType::Tutorial ? eBoxState::TutorialIdle : eBoxState::Idle);
}

void Box::SetAnimate() {
  const bool yellow = BoxType == eBoxType::AdsFree || BoxType == eBoxType::AdsUpgrade;
  animate->sprite = Look(yellow);
  animate->Object().SetLocalPosition({0, 0, 0});
  animate->Object().SetLocalScale({1, 1, 1});
  animate->Object().SetActive(true);
  // Read afresh for each use, because OnCD ignores changes that come while the look is inactive.
  const SpeedUpSystem* speedUp = GameSystem::SpeedUp();
  SetAnimationSpeed(speedUp && speedUp->IsRunning());
}

void Box::Awake() {
  BoxStateContext = std::make_unique<game::BoxStateContext>(this);
  // Paired with the removal in OnDestroy. If there is no speed-up when the box is made, the box is
  // not registered, and SetAnimate still reads the speed on each use.
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) speedUp->RegisterCD(this);
}

void Box::OnCD(bool isCD, const std::type_info& type) {
  // An observer can hear from several cooldowns, so the sender's type is compared first.
  if (type == typeid(SpeedUpSystem) && animate && animate->Object().ActiveSelf()) SetAnimationSpeed(isCD);
}

void Box::SetAnimationSpeed(bool speedUp) {
  if (auto* clip = animate ? animate->Object().GetComponent<engine::Animator>() : nullptr)
    clip->speed = speedUp ? 2 : 1;
}

void Box::ResetlocalPosition() { boxTransform->SetLocalPosition({0, 0, 0}); }
void Box::ResetlocalScale() { boxTransform->SetLocalScale({1, 1, 1}); }
void Box::SetParent(engine::SceneObject* parent) { boxTransform->SetParent(parent, true); }

Bird* Box::Open() {
  // Copied to a local because the member is cleared below while the place is still in use.
  game::Place* place = Place;
  // A box that stands nowhere cannot be opened; this also makes a second call after a finished one
  // do nothing, as Place is null by then.
  if (!place) return nullptr;
  MusicSystem::Instance()->PlayOpenBoxSound();
  PlayParticle("ParticleSmoke", boxTransform->Position());
  // The place must let go of the box before the bird comes, since Place::SetBird asserts that no
  // box is there.
  place->SetBox(nullptr);
  // The income is the shop cost of the bird inside. It is added only if the shop table is already
  // loaded; otherwise the box opens without it.
  if (const ShopTable* shop = ResourceStation::Instance().LoadedTable<ShopTable>())
    ValueSystem::Instance().Income().Add(eIncome::Box, shop->Cost(BirdID));
  (void)place->CloneBird(BirdID, false, true);
  // Read straight after starting the clone, which works only because the bird template is
  // preloaded and the clone finishes without waiting.
  Bird* bird = place->Bird;
  Place = nullptr;
  MoveOutGame();
  return bird;
}

void Box::OpenBox() { Open(); }

// The bird of the tutorial box stands in its tutorial state from the start.
void Box::TutorialOpenBox() {
  // The bird is first placed and recorded like any other and changes state only afterwards; no
  // bird means nothing to change.
  if (Bird* bird = Open()) bird->SetState(eBirdState::TutorialIdle);
}

// Back in the pool the box is neutral: a slide to its place that was still running is
// stopped, and the box handed out again starts as a new one.
void Box::MoveOutGame() {
  BoxStateContext->Reset();
  PoolSystem::Instance()->Recover(&Object());
}

void Box::OnDestroy() {
  // The machine exists only once Awake has run, hence the test.
  if (BoxStateContext) BoxStateContext->End();
  // Without this the speed-up would go on calling a destroyed box.
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) speedUp->UnRegisterCD(this);
}

std::unique_ptr<engine::SceneObject> BuildBoxTemplate() {
  auto root = std::make_unique<engine::SceneObject>("Box");
  auto* hit = root->AddComponent<engine::BoxCollider2D>();
  hit->size = {1.5f, 1.5f};
  hit->isTrigger = false;
  engine::SceneObject* holder = root->CreateChild("LookHolder");
  engine::SceneObject* look = holder->CreateChild("Look");
  auto* renderer = look->AddComponent<engine::SpriteRenderer>();
  renderer->sortingLayer = engine::SortingLayers::Order("Bird");
  look->AddComponent<engine::Animator>()->controller = ClipLibrary::Instance().Clips(eBundle::BoxAnimate, "BoxLook");
  auto* box = root->AddComponent<Box>();
  // The root is what gets moved and reparented, so the collider and the look go with it; the look
  // below has its own transform, which SetAnimate resets.
  box->boxTransform = root.get();
  box->lookHolder = holder;
  box->animate = renderer;
  return root;
}

}  // namespace game
