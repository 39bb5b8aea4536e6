#include "game/track/BirdFlyGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/core/Common.h"
#include "game/economy/Profit5XSystem.h"
#include "game/economy/SpeedUpSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/localization/LabelLocalization.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/track/BackgroundSystem.h"
#include "game/track/BirdFly.h"
#include "game/track/FieldMargin.h"
#include "game/track/LapProfit.h"
#include "game/track/TrackLook.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"

namespace game {

void BirdFlyGroup::Awake() {
  ValueSystem::Instance().RegisterLevel(this);
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) speedUp->RegisterCD(this);
  if (Profit5XSystem* profit5X = GameSystem::Profit5X()) profit5X->RegisterCD(this);
}

void BirdFlyGroup::Start() { font_ = engine::Engine::Current()->scheduler.Start(LoadFont(engine::Ref(*this))); }

// Static and given a Ref, because the group may be destroyed while the font loads: the group is
// looked up only after the wait, and a group or label that is gone is skipped.
engine::Async<void> BirdFlyGroup::LoadFont(engine::Ref<BirdFlyGroup> ref) {
  auto font = co_await LoadNumberFont();
  BirdFlyGroup* self = ref.Get();
  if (self && self->LabelRunNow) self->LabelRunNow->style.font = font;
}

// Undoes each registration made in Awake, so that no system calls a destroyed group. The value
// system is asked for only if it still exists, and the boost systems may already be gone when the
// scene is torn down.
void BirdFlyGroup::OnDestroy() {
  if (ValueSystem::HasInstance()) ValueSystem::Instance().UnRegisterLevel(this);
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) speedUp->UnRegisterCD(this);
  if (Profit5XSystem* profit5X = GameSystem::Profit5X()) profit5X->UnRegisterCD(this);
}

// Both boosts enter the income rate.
void BirdFlyGroup::OnCD(bool, const std::type_info&) { (void)UpdateMoneyPer(); }

// Without a drop area nothing counts as dropped on the track.
bool BirdFlyGroup::IsOnPlace(const engine::BoxCollider2D& collider) const {
  return hitArea && Common::MathColliderPoint(*hitArea).Overlaps(Common::MathColliderPoint(collider));
}

engine::Vec3 BirdFlyGroup::FingerPos() const {
  const engine::Vec3 p = Object().Position();
  return {p.x, p.y, 0};
}

// With no background there is no goal marker, so the group's own position stands in for it.
engine::Vec3 BirdFlyGroup::GoalPos() const {
  const BackgroundSystem* background = GameSystem::Background();
  return background ? background->GoalPos() : FingerPos();
}

// Null and an observer already in the list are ignored, so each observer is called once per
// change.
void BirdFlyGroup::RegisterHaveBirdFly(IHaveBirdFlyObserver* o) {
  if (o && std::find(haveBirdFlyObservers.begin(), haveBirdFlyObservers.end(), o) == haveBirdFlyObservers.end())
    haveBirdFlyObservers.push_back(o);
}

void BirdFlyGroup::NotifyHaveBirdFly() {
  for (IHaveBirdFlyObserver* o : haveBirdFlyObservers) o->RefreshHaveBirdFly(nowRunPlaceCount > 0);
}

void BirdFlyGroup::OnLevelChange(int level) {
  const int before = canRunPlaceCount;
  // One place per level up to the cap: level 4 gives 4 places, level 12 gives 10, which is also
  // the number of markers.
  canRunPlaceCount = std::min(level, MaxRunPlaceLevel);
  ChangeSpritesState();
  ChangeStartState();
  // More run places can end the full-track bonus, which the income rate includes.
  if (canRunPlaceCount != before) (void)UpdateMoneyPer();
}

// Two counts decide each marker: the places open make it visible, the runners present choose its
// picture. With 4 places and 2 runners, markers 0 and 1 show taken, 2 and 3 free, and 4 to 9 are
// transparent.
void BirdFlyGroup::ChangeSpritesState() {
  const bool decorated = BackgroundSystem::HadFurniture(TrackLand);
  const auto& images = decorated ? decoratedMarkers : plainMarkers;
  for (int i = 0; i < 10; ++i) {
    engine::SpriteRenderer* m = markers[size_t(i)];
    if (!m) continue;
    m->color = i < canRunPlaceCount ? engine::Color::White() : engine::Color::Clear();
    m->sprite = images[i < nowRunPlaceCount ? 0 : 1];
  }
}

// A full track (the bonus profit) sparkles at the start and shows the bonus picture of the
// start flag, or of the shed that stands in its place.
void BirdFlyGroup::ChangeStartState() {
  const bool bonus = IsBonusProfit();
  // Switched only when the bonus state differs from what is playing, so a further count on a full
  // track does not restart the sparkle.
  if (fullTrack_ && bonus != fullTrack_->IsPlaying()) bonus ? fullTrack_->Play() : fullTrack_->Stop();
  if (BackgroundSystem* background = GameSystem::Background()) {
    background->ChangeStartPicture1(bonus);
    background->ChangeStartPicture2(bonus);
  }
  if (!LabelRunNow) return;
  // Font sizes are in tenths of a world unit, as the track's labels are authored.
  if (canRunPlaceCount < 2 || nowRunPlaceCount < canRunPlaceCount) {
    LabelRunNow->text = engine::Format("{0}/{1}", nowRunPlaceCount, canRunPlaceCount);
    LabelRunNow->style.size = 55;
    LabelRunNow->SetEnabled(true);
  } else {
    LabelRunNow->text = "+10% <sprite=0>";
    LabelRunNow->style.size = 45;
    LabelRunNow->SetEnabled(false);
  }
}

engine::Async<BirdFly*> BirdFlyGroup::Arrive(std::string id, engine::Vec3 pos, float rotation, eBirdFlyState state) {
  BirdFly* runner = co_await PoolSystem::Instance()->Get<BirdFly>(eBundle::Game, "BirdFly", ".prefab", &Object());
  // Placed before SetData, which clears the trail, so a reused runner draws no line from where it
  // ran last.
  runner->rootTrans->SetPosition({pos.x, pos.y, 0});
  runner->rootTrans->SetRotation(rotation);
  co_await runner->SetData(id, state);
  // Listed and counted only once SetData is through: the income rate looks up each listed runner
  // by its ID, which SetData fills in.
  BirdFlies.push_back(runner);
  ++nowRunPlaceCount;
  Counted();
  co_return runner;
}

engine::Async<BirdFly*> BirdFlyGroup::MoveInBird(std::string id, engine::Vec3 spawnPos) {
  co_return co_await Arrive(std::move(id), spawnPos, 0, eBirdFlyState::Ready);
}

// Puts the runner back where it was saved, with its rotation about z and the segment it was on,
// instead of sending it through the entry flight.
engine::Async<BirdFly*> BirdFlyGroup::MoveInBird(std::string id, BirdFlySaveState saved) {
  co_return co_await Arrive(std::move(id), {saved.Pos.x, saved.Pos.y, 0}, saved.Angle.z, saved.State);
}

void BirdFlyGroup::MoveOutBird(BirdFly* birdFly) {
  auto it = std::find(BirdFlies.begin(), BirdFlies.end(), birdFly);
  if (it == BirdFlies.end()) return;
  BirdFlies.erase(it);
  // The count drops after MoveOut, not before. A runner called back just past the goal pays its
  // lap inside MoveOut, and ProfitNow reads IsBonusProfit from this count: with 4 of 4 running
  // that lap still gets the bonus, with 3 of 4 it would not.
  birdFly->MoveOut();
  --nowRunPlaceCount;
  Counted();
}

// Must follow every change of nowRunPlaceCount, since the markers, label, rate and observers all
// read the new value.
void BirdFlyGroup::Counted() {
  ChangeSpritesState();
  ChangeStartState();
  // Fire and forget: the bird table is cached by the time birds run.
  (void)UpdateMoneyPer();
  NotifyHaveBirdFly();
}

engine::Async<void> BirdFlyGroup::UpdateMoneyPer() {
  // An empty track needs no table, so its rate goes to zero without waiting for one.
  if (BirdFlies.empty()) {
    ValueSystem::Instance().SetMoneyPer(BigFloat(0));
    co_return;
  }
  BirdTable* birds = co_await ResourceStation::Instance().LoadJson<BirdTable>();
  std::vector<Runner> runners;
  // The list is read after the wait, so birds that came or went meanwhile are counted correctly
  // and no runner pointer is held across it.
  for (const BirdFly* r : BirdFlies) runners.push_back({birds->Profit(r->ID), birds->Speed(r->ID)});
  // The same four factors as BirdFly::ProfitNow. A factor added to one belongs in the other too,
  // or the shown rate drifts from what the laps pay.
  ProfitFactors f;
  f.fullTrackBonus = IsBonusProfit();
  f.featureDeco = PlayerDataSystem::Instance().FeatureDeco();
  const SpeedUpSystem* speedUp = GameSystem::SpeedUp();
  const Profit5XSystem* profit5X = GameSystem::Profit5X();
  f.speedUp = speedUp && speedUp->IsRunning();
  f.profit5X = profit5X && profit5X->IsRunning();
  ValueSystem::Instance().SetMoneyPer(LapProfit::IncomeRate(runners, f));
}

// --- The track's looks -------------------------------------------------------------------

namespace {

// Trees at their feet in the corners, bushes along the sides, outside the track.
void PlantScenery(engine::SceneObject& parent) {
  struct Planting {
    const char* picture;
    engine::Vec3 at;
  };
  static constexpr Planting kScenery[] = {
      {"Tree", {-4.8f, 6.6f, 0}}, {"Tree", {4.8f, 6.8f, 0}},  {"Tree", {-4.7f, -8.0f, 0}}, {"Tree", {4.7f, -8.3f, 0}},
      {"Bush", {-5.1f, 0.6f, 0}}, {"Bush", {5.1f, -1.4f, 0}}, {"Bush", {-5.0f, -4.4f, 0}}, {"Bush", {5.05f, 3.6f, 0}},
  };
  AtlasStation& atlas = AtlasStation::Instance();
  for (const Planting& p : kScenery) {
    auto sprite = atlas.CachedSprite(eBundle::PropsAtlas, p.picture);
    // Checked before the child is created, so a missing picture leaves no empty object behind.
    if (!sprite) continue;
    engine::SceneObject* o = parent.CreateChild(p.picture);
    o->SetLocalPosition(p.at);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingLayer = engine::SortingLayers::Order("Background");
    // One above the field tiles at -10, which in turn lie over the margin at -11.
    r->orderInLayer = -9;
  }
}

}  // namespace

// The scene is built while the preload still runs; the generated pictures replace the
// stand-ins once it is done.
void BirdFlyGroup::DressUp() {
  AtlasStation& atlas = AtlasStation::Instance();
  if (atlas.CachedSprite(eBundle::PropsAtlas, "Field_0") && ribbon_) {
    // Sixteen tiles of 2.7 × 4.8 units round the origin, from the top left.
    engine::SceneObject* parent = ribbon_->Object().Parent();
    for (int q = 0; q < 16; ++q) {
      engine::SceneObject* part = parent->CreateChild("Field");
      // Column is q % 4 and row is q / 4: tile 0 sits at (-4.05, 7.2), tile 6 at (1.35, 2.4) and
      // tile 15 at (4.05, -7.2), covering 10.8 × 19.2 units in all.
      part->SetLocalPosition({-4.05f + 2.7f * float(q % 4), 7.2f - 4.8f * float(q / 4), 0});
      auto* ground = part->AddComponent<engine::SpriteRenderer>();
      ground->sprite = atlas.CachedSprite(eBundle::PropsAtlas, "Field_" + std::to_string(q));
      ground->sortingLayer = engine::SortingLayers::Order("Background");
      ground->orderInLayer = -10;
    }
    // Screens of other shapes than the picture's see its grass go on past its edges,
    // and the trees and bushes on its edges whole.
    auto* margin = parent->CreateChild("FieldMargin")->AddComponent<FieldMargin>();
    margin->sortingLayer = engine::SortingLayers::Order("Background");
    margin->orderInLayer = -11;
    PlantScenery(*parent);
    ribbon_->Object().SetActive(false);
  }
  if (fullTrack_) fullTrack_->sprite = atlas.CachedSprite(eBundle::PropsAtlas, "Star");
  ChangeStartState();
  const auto keep = [](const std::shared_ptr<const engine::Sprite>& s) { return [s] { return s; }; };
  plainMarkers = {Prop("MarkerOn", keep(plainMarkers[0])), Prop("MarkerOff", keep(plainMarkers[1]))};
  decoratedMarkers = {Prop("MarkerDecoOn", keep(decoratedMarkers[0])),
                      Prop("MarkerDecoOff", keep(decoratedMarkers[1]))};
  // The renderers still hold the old sprites; without this the markers would change only at the
  // next arrival, departure or level.
  ChangeSpritesState();
}

BirdFlyGroup* BuildTrack(engine::SceneObject& parent) {
  engine::SceneObject* track = parent.CreateChild("BirdFlyGroup");
  track->SetLocalPosition({0, 6.6f, 0});
  // The ribbon drawn in code until the game dresses the scene with the field picture.
  auto* ribbon = parent.CreateChild("TrackLook")->AddComponent<TrackLook>();
  ribbon->sortingLayer = engine::SortingLayers::Order("Background");
  auto* group = track->AddComponent<BirdFlyGroup>();
  group->ribbon_ = ribbon;
  // The sparkle of a full track, at the start flag (or the shed) beside the finish line.
  engine::SceneObject* start = parent.CreateChild("FullTrackSparkle");
  start->SetLocalPosition({TrackPlanner::MINOR_AXIS + 0.72f, 0.55f, 0});
  auto* sparkle = start->AddComponent<engine::ParticleEmitter>();
  // Silent until ChangeStartState finds the track full.
  sparkle->playOnEnable = false;
  sparkle->sortingLayer = engine::SortingLayers::Order("Effect");
  engine::ParticleSettings& s = sparkle->settings;
  s.loop = true, s.rate = 7, s.lifetimeMin = 0.6f, s.lifetimeMax = 1.0f, s.speedMin = 0.6f, s.speedMax = 1.4f;
  s.sizeMin = 0.12f, s.sizeMax = 0.25f, s.radius = 0.5f, s.gravity = {0, -0.5f}, s.maxParticles = 16;
  s.startColor = engine::Color::Rgba8(255, 240, 160);
  // The start colour again, with alpha 0, so a spark fades without changing hue.
  s.endColor = {1, 0.94f, 0.63f, 0};
  group->fullTrack_ = sparkle;
  // The drop area lies over the upper bend, above the board's top row.
  group->hitArea = track->AddComponent<engine::BoxCollider2D>();
  group->hitArea->size = {8.8f, 1.6f};
  group->hitArea->isTrigger = false;
  const engine::Color ink = engine::Color::Rgba8(31, 41, 72);
  group->plainMarkers = {StandInDisc(40, engine::Color::Rgba8(255, 200, 40), ink, 5),
                         StandInDisc(40, engine::Color::Rgba8(255, 255, 255, 120), ink, 5)};
  group->decoratedMarkers = {StandInDisc(40, engine::Color::Rgba8(255, 140, 60), ink, 5),
                             StandInDisc(40, engine::Color::Rgba8(255, 230, 200, 140), ink, 5)};
  for (int i = 0; i < 10; ++i) {
    engine::SceneObject* m = track->CreateChild("Marker");
    // Half a unit apart and centred: the first marker is at x -2.25, the tenth at 2.25.
    m->SetLocalPosition({-2.25f + 0.5f * float(i), -0.45f, 0});
    auto* r = m->AddComponent<engine::SpriteRenderer>();
    r->sortingLayer = engine::SortingLayers::Order("Place");
    group->markers[size_t(i)] = r;
  }
  engine::SceneObject* label = track->CreateChild("LabelRunNow");
  label->SetLocalPosition({0, 0.25f, 0});
  group->LabelRunNow = label->AddComponent<engine::TextRenderer>();
  group->LabelRunNow->sortingLayer = engine::SortingLayers::Order("Place");
  group->LabelRunNow->style.color = engine::Color::White();
  return group;
}

}  // namespace game
