#include "game/track/BackgroundSystem.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Common.h"
#include "game/resources/ResourceStation.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"
#include "game/track/DecorationTemplates.h"
#include "game/track/TrackPlanner.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/aFDAttribute.h"

namespace game {

void BackgroundSystem::Awake() { PlayerDataSystem::Instance().Register(this); }

void BackgroundSystem::OnDestroy() {
  if (PlayerDataSystem::HasInstance()) PlayerDataSystem::Instance().UnRegister(this);
}

void BackgroundSystem::Init() { RefreshDeco(); }

bool BackgroundSystem::HadFurniture(int furniture) {
  if (furniture & ~kAllFeatureDecos) return false;
  return Common::IsFlagTrue(PlayerDataSystem::Instance().FeatureDeco(), furniture);
}

engine::Vec3 BackgroundSystem::GoalPos() const {
  if (!goal) return {TrackPlanner::MINOR_AXIS, 0, 0};
  const engine::Vec3 p = goal->Position();
  return {p.x, p.y, 0};
}

namespace {

// A disc in the picture's colour where a generated picture is missing.
std::shared_ptr<const engine::Sprite> StandIn(int size, engine::Color fill) {
  return StandInDisc(size, fill, engine::Color::Rgba8(31, 41, 72), 4);
}

}  // namespace

bool BackgroundSystem::IsBonusProfit() {
  const BirdFlyGroup* track = GameSystem::Track();
  return track && track->IsBonusProfit();
}

// The templates are read by the preload, so each decoration stands within this call; one
// whose template is missing is reported once and left out, and the others are placed.
void BackgroundSystem::RefreshDeco() {
  for (eFeatureDeco deco : kFeatureDecos) {
    if (!HadFurniture(deco)) continue;
    if (auto it = decorations.find(deco); it != decorations.end()) {
      if (it->second) it->second->Play(kWait);
      continue;
    }
    if (placing_.count(deco)) continue;  // being placed, or its template was missing
    placing_[deco] = engine::Engine::Current()->scheduler.Start(Place(engine::Ref(*this), deco));
  }
  ApplyTrackLooks();
  // Every lap pays a tenth more for each decoration: the income shown follows a claim at
  // once, not only when a runner next comes or goes.
  const int owned = PlayerDataSystem::Instance().FeatureDeco() & kAllFeatureDecos;
  if (owned != countedDecorations_) {
    countedDecorations_ = owned;
    if (BirdFlyGroup* track = GameSystem::Track()) (void)track->UpdateMoneyPer();
  }
}

engine::Async<void> BackgroundSystem::Place(engine::Ref<BackgroundSystem> ref, eFeatureDeco deco) {
  BackgroundSystem* self = ref.Get();
  if (!self) co_return;
  engine::SceneObject* o =
      co_await ResourceStation::Instance().LoadSceneObject(eBundle::Background, FeatureDecoName(deco), self->decoRoot);
  if (!(self = ref.Get())) co_return;
  const engine::Vec2 at = aFDAttribute::GetPostion(deco);
  o->SetPosition({at.x, at.y, 0});
  self->Placed(deco, o->GetComponent<engine::Animator>());
}

void BackgroundSystem::Placed(eFeatureDeco deco, engine::Animator* animator) {
  decorations[deco] = animator;
  if (animator) animator->Play(kWait);
  ApplyTrackLooks();
}

// The red running track brings its markers; the bird house and the shed stand where the
// plain finish line and start flag stood.
void BackgroundSystem::ApplyTrackLooks() {
  BirdFlyGroup* track = GameSystem::Track();
  if (HadFurniture(TrackLand) && track) track->ChangeSpritesStateByNewDeco();
  if (BasicGoal) BasicGoal->SetActive(!HadFurniture(BirdHome));
  const bool shed = HadFurniture(Shed);
  if (BasicStart) BasicStart->SetActive(!shed);
  if (shed) {
    ChangeStartPicture2(IsBonusProfit());
    if (track) track->ChangeSpritesStateByNewDeco();
  } else {
    ChangeStartPicture1(IsBonusProfit());
  }
}

void BackgroundSystem::ChangeStartPicture1(bool isBonusProfit) {
  if (!startFlag) return;
  const auto& picture = isBonusProfit ? flagBonus_ : flagPlain_;
  if (picture) startFlag->sprite = picture;
}

void BackgroundSystem::ChangeStartPicture2(bool isBonusProfit) {
  auto it = decorations.find(Shed);
  if (it == decorations.end() || !it->second) return;
  auto* look = const_cast<engine::SpriteRenderer*>(ShedPicture());
  if (!look) return;
  if (!shedPlain_) shedPlain_ = Prop("Shed", [] { return StandIn(200, engine::Color::Rgba8(200, 70, 58)); });
  if (!shedBonus_) shedBonus_ = Prop("Shed_bonus", [] { return StandIn(200, engine::Color::Rgba8(242, 194, 49)); });
  look->sprite = isBonusProfit ? shedBonus_ : shedPlain_;
}

const engine::SpriteRenderer* BackgroundSystem::ShedPicture() const {
  auto it = decorations.find(Shed);
  if (it == decorations.end() || !it->second) return nullptr;
  const engine::SceneObject* look = it->second->Object().Find(DecorationTemplates::kLook);
  return look ? look->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void BackgroundSystem::ShiningNewBackground(eFeatureDeco deco) {
  auto it = decorations.find(deco);
  if (it == decorations.end() || !it->second) return;
  it->second->Play(kShow);
  if (auto* sparkle = it->second->Object().Find(DecorationTemplates::kSparkle))
    if (auto* emitter = sparkle->GetComponent<engine::ParticleEmitter>()) emitter->Play();
}

void BackgroundSystem::DressUp() {
  flagPlain_ = Prop("Flag", [] { return StandIn(80, engine::Color::Rgba8(232, 70, 90)); });
  flagBonus_ = Prop("Flag_g", [] { return StandIn(80, engine::Color::Rgba8(79, 197, 58)); });
  if (BasicGoal)
    if (auto* line = BasicGoal->GetComponent<engine::SpriteRenderer>())
      line->sprite = Prop("GoalLine", [] { return StandIn(110, engine::Color::White()); });
  ApplyTrackLooks();
}

BackgroundSystem* BuildBackground(engine::SceneObject& parent) {
  engine::SceneObject* root = parent.CreateChild("Background");
  auto* background = root->AddComponent<BackgroundSystem>();
  background->decoRoot = root->CreateChild("Decorations");
  // The start flag beside the finish line.
  engine::SceneObject* flag = root->CreateChild("Flag");
  flag->SetLocalPosition({TrackPlanner::MINOR_AXIS + 0.72f, 0.55f, 0});
  background->startFlag = flag->AddComponent<engine::SpriteRenderer>();
  background->startFlag->sortingLayer = engine::SortingLayers::Order("Place");
  background->BasicStart = flag;
  // The goal marker on the middle of the right straight: a lap pays as a runner passes it.
  engine::SceneObject* goal = root->CreateChild(BirdFly::GoalName);
  goal->SetLocalPosition({TrackPlanner::MINOR_AXIS, 0, 0});
  goal->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 0.2f};
  background->goal = goal;
  // The plain finish line across the track there, over a decorated running track.
  engine::SceneObject* line = root->CreateChild("FinishLine");
  line->SetLocalPosition({TrackPlanner::MINOR_AXIS, 0, 0});
  auto* linePicture = line->AddComponent<engine::SpriteRenderer>();
  linePicture->sortingLayer = engine::SortingLayers::Order("Background");
  linePicture->orderInLayer = DecorationTemplates::kFinishLineOrder;
  background->BasicGoal = line;
  return background;
}

}  // namespace game
