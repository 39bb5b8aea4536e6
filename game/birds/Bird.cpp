#include "game/birds/Bird.h"

#include <array>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Place.h"
#include "game/core/Common.h"
#include "game/core/UpdateSystem.h"
#include "game/economy/SpeedUpSystem.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/ui/IMainHud.h"
#include "game/ui/StandInArt.h"

namespace game {

namespace {

// Stand-in pictures, one per level colour, shared while any bird shows them.
std::shared_ptr<const engine::Sprite> StandInPicture(int level, engine::Color color) {
  static std::array<std::weak_ptr<const engine::Sprite>, 64> made;
  const size_t slot = size_t(std::clamp(level, 0, 63));
  std::shared_ptr<const engine::Sprite> s = made[slot].lock();
  if (!s) {
    s = StandInBird(140, color);
    made[slot] = s;
  }
  return s;
}

engine::Vec3 BuyButtonPosition() {
  const IMainHud* hud = GameSystem::Hud();
  return hud ? hud->BuyButtonPos() : engine::Vec3{};
}

void RecordOwned(const std::string& id) {
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  if (!players.HaveBird(id)) players.AddBirdHave(id);
}

}  // namespace

// Made once by the pool: it hears the speed-up from then on, also while pooled.
void Bird::Awake() {
  BirdStateContext = std::make_unique<game::BirdStateContext>(this);
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) speedUp->RegisterCD(this);
}

void Bird::OnCD(bool isCD, const std::type_info& type) {
  if (type == typeid(SpeedUpSystem) && HasAnimate()) SetAnimationSpeed(isCD);
}

void Bird::SetAnimationSpeed(bool speedUp) {
  if (auto* clip = animate ? animate->Object().GetComponent<engine::Animator>() : nullptr)
    clip->speed = speedUp ? 2 : 1;
}

// What the current state started (a flight home, a fuse, the held look) stops with the
// bird, while the scene around it still stands.
void Bird::OnDestroy() {
  if (BirdStateContext) BirdStateContext->End();
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) speedUp->UnRegisterCD(this);
}

void Bird::JoinUpdates() { updateEntry_ = UpdateSystem::Instance()->Register(this); }

void Bird::UpdateDo() { BirdStateContext->StateUpdate(); }

void Bird::SetData(const std::string& id, bool isRun) {
  ID = id;
  RecordOwned(id);
  if (Place) Place->SetBird(this, true);
  SetSprite(id);
  SetState(isRun ? eBirdState::RecoverRun : eBirdState::Idle);
  JoinUpdates();
}

void Bird::TutorialSetData(const std::string& id, bool isRun) {
  ID = id;
  RecordOwned(id);
  if (Place) Place->SetBird(this, true);
  SetSprite(id);
  visual->SetPosition(BuyButtonPosition());
  SetState(isRun ? eBirdState::TutorialRecoverRun : eBirdState::TutorialMoveToPlace);
  JoinUpdates();
}

// The move tween reads its start on its first step, after the visual has been put at the
// button: the bird flies from the button to its place.
void Bird::SetDataBuyMin(const std::string& id) {
  ID = id;
  RecordOwned(id);
  SetSprite(id);
  SetState(eBirdState::MoveToPlace);
  visual->SetPosition(BuyButtonPosition());
  JoinUpdates();
}

void Bird::SetSprite(const std::string& id) {
  if (HasAnimate()) RecoverAnimate();
  ChangeSpriteAlpha(0);
  LoadLook(id);
}

void Bird::SetDragSprite(const std::string& id) {
  if (HasAnimate()) RecoverAnimate();
  LoadLook(id);
}

// The still picture of the kind (its asset name in the bird table) on both copies; the
// animated look in its layers (or, without them, the still picture). Without the picture
// the stand-in bird in the level's colour shows.
void Bird::LoadLook(const std::string& id) {
  ResourceStation& resources = ResourceStation::Instance();
  const BirdTable* birds = resources.LoadedTable<BirdTable>();
  const LevelColorTable* colors = resources.LoadedTable<LevelColorTable>();
  if (!birds || !colors) return;
  const int level = birds->Level(id);
  std::shared_ptr<const engine::Sprite> picture =
      AtlasStation::Instance().CachedSprite(eBundle::BirdSpriteAtlas, birds->Asset(id));
  if (!picture) picture = StandInPicture(level, colors->PlaceColor(std::to_string(level)));
  leftCopy->sprite = picture;
  rightCopy->sprite = picture;
  visual->SetLocalPosition({0, 0, 0});
  static constexpr const char* kParts[4] = {"_Back", "_Wing", "_Front", "_Lid"};
  std::array<std::shared_ptr<const engine::Sprite>, 4> parts;
  bool layered = true;
  for (size_t i = 0; i < parts.size() && layered; ++i) {
    parts[i] = AtlasStation::Instance().CachedSprite(eBundle::BirdAnimate, birds->Asset(id) + kParts[i]);
    layered = parts[i] != nullptr;
  }
  for (size_t i = 0; i < parts.size(); ++i)
    if (lookParts[i]) lookParts[i]->sprite = layered ? parts[i] : nullptr;
  animate->sprite = layered ? nullptr : picture;
  animate->Object().SetLocalPosition({0, 0, 0});
  animate->Object().SetLocalScale({1, 1, 1});
  animate->Object().SetActive(true);
  // Each bird at its own moment of the idle clip, so that the board does not blink as one.
  if (auto* clip = animate->Object().GetComponent<engine::Animator>(); clip && clip->controller)
    clip->Play("Idle", engine::Engine::Current()->random.Range(0.0f, 1.0f));
  const SpeedUpSystem* speedUp = GameSystem::SpeedUp();
  SetAnimationSpeed(speedUp && speedUp->IsRunning());
}

bool Bird::HasAnimate() const { return animate && animate->Object().ActiveSelf(); }

void Bird::RecoverAnimate() {
  if (animate) animate->Object().SetActive(false);
}

void Bird::ChangeSpriteAlpha(float a) {
  leftCopy->color = {1, 1, 1, a};
  rightCopy->color = {1, 1, 1, a >= 1 ? 1.0f : 0.0f};
}

void Bird::ShowAnimate(bool show) { hitArea->SetEnabled(show); }

void Bird::MathMouseSpacing(const engine::PointerEventData& e) {
  const engine::Vec3 v = visual->Position();
  MouseSpacing = {e.worldPosition.x - v.x, e.worldPosition.y - v.y};
}

void Bird::DragMove(const engine::PointerEventData& e) {
  visual->SetPosition({e.worldPosition.x - MouseSpacing.x, e.worldPosition.y - MouseSpacing.y, 0});
}

bool Bird::IsOverlapTrigger(const engine::BoxCollider2D& collider) const {
  return Common::MathColliderPoint(*hitArea).Overlaps(Common::MathColliderPoint(collider));
}

// The machine goes back to its neutral state, so whatever the last state started (a flight
// home that would land the pooled bird in Idle) is stopped, and a bird handed out again
// never begins in its previous life's state.
void Bird::MoveOut() {
  updateEntry_.Reset();
  BirdStateContext->Reset();
  PoolSystem::Instance()->Recover(&Object());
}

engine::Tween Bird::FlyHome(float seconds, std::function<void()> done) {
  const engine::Vec3 p = visual->Position();
  Object().SetLocalPosition({0, 0, 0});
  Object().SetLocalScale(Common::BirdScale);
  visual->SetPosition(p);
  return engine::Engine::Current()->tweens.LocalMove(*visual, {0, 0, 0}, seconds).OnComplete(std::move(done));
}

void Bird::OnPointerDown(engine::PointerEventData& e) { BirdStateContext->OnPointerDown(e); }
void Bird::OnBeginDrag(engine::PointerEventData& e) { BirdStateContext->OnBeginDrag(e); }
void Bird::OnDrag(engine::PointerEventData& e) { BirdStateContext->OnDrag(e); }
void Bird::OnEndDrag(engine::PointerEventData& e) { BirdStateContext->OnEndDrag(e); }
void Bird::OnPointerUp(engine::PointerEventData& e) { BirdStateContext->OnPointerUp(e); }

std::unique_ptr<engine::SceneObject> BuildBirdTemplate() {
  auto root = std::make_unique<engine::SceneObject>("Bird");
  auto* pointer = root->AddComponent<engine::BoxCollider2D>();
  pointer->size = {1.4f, 1.4f};
  pointer->isTrigger = false;
  engine::SceneObject* visual = root->CreateChild("Visual");
  auto* group = visual->AddComponent<engine::SortingGroup>();
  group->sortingLayer = engine::SortingLayers::Order("Bird");
  auto* hit = visual->AddComponent<engine::BoxCollider2D>();
  hit->size = {1.2f, 1.2f};
  hit->isTrigger = false;
  engine::SceneObject* holder = visual->CreateChild("LookHolder");
  engine::SceneObject* look = holder->CreateChild("Look");
  // Every picture sits on the bird layer (the sorting group decides while it is on), so a
  // press on a running bird's place finds the bird above the place.
  const int birdLayer = engine::SortingLayers::Order("Bird");
  auto* lookRenderer = look->AddComponent<engine::SpriteRenderer>();
  lookRenderer->sortingLayer = birdLayer;
  // The look breathes, beats its wing now and then and blinks while the bird stands.
  look->AddComponent<engine::Animator>()->controller = ClipLibrary::Instance().Clips(eBundle::BirdAnimate, "BirdLook");
  look->SetActive(false);
  std::array<engine::SpriteRenderer*, 4> parts{};
  const char* partNames[4] = {"Back", "Wing", "Front", "Lid"};
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* part = look->CreateChild(partNames[i]);
    parts[size_t(i)] = part->AddComponent<engine::SpriteRenderer>();
    parts[size_t(i)]->sortingLayer = birdLayer;
    parts[size_t(i)]->orderInLayer = i;
  }
  parts[3]->Object().SetActive(false);
  const auto copy = [&](const char* name, int order) {
    // On the root, outside the visual: the ghost stays on the place while the visual
    // follows the finger or the bird runs.
    auto* r = root->CreateChild(name)->AddComponent<engine::SpriteRenderer>();
    r->sortingLayer = birdLayer;
    r->orderInLayer = order;
    r->color = engine::Color::Clear();
    return r;
  };
  auto* bird = root->AddComponent<Bird>();
  bird->visual = visual;
  bird->hitArea = hit;
  bird->pointerArea = pointer;
  bird->sortingGroup = group;
  bird->lookHolder = holder;
  bird->animate = lookRenderer;
  bird->lookParts = parts;
  bird->leftCopy = copy("LeftCopy", 1);
  bird->rightCopy = copy("RightCopy", 2);
  return root;
}

}  // namespace game
