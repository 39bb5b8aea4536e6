#pragma once
// The scene's background: the decorations the player owns, placed at their spots at every
// start and whenever one is claimed, and the start flag and finish line they change. The
// shed takes the start flag's place (and turns gold with the full-track bonus as the flag
// turns green), the bird house takes the plain finish line's, and the red running track
// brings the run places' decorated markers.
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/eFeatureDeco.h"

namespace engine {
class Animator;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BackgroundSystem : public engine::Component, public iPlayerDataObserver {
 public:
  // The decorations' two clips: "wait" while they stand, "show" when one is new.
  static constexpr const char* kWait = "wait";
  static constexpr const char* kShow = "show";

  engine::SceneObject* BasicStart = nullptr;              // the plain start flag
  engine::SceneObject* BasicGoal = nullptr;               // the plain finish line
  engine::SceneObject* decoRoot = nullptr;                // the placed decorations' parent
  engine::SpriteRenderer* startFlag = nullptr;            // the start flag's picture
  engine::SceneObject* goal = nullptr;                    // the goal marker a lap is paid at
  std::map<eFeatureDeco, engine::Animator*> decorations;  // the placed ones

  void Init();
  // Places every owned decoration not placed yet and sets the track's looks by them.
  void RefreshDeco();
  // Every bit of furniture is an owned decoration (None: always). Bits that are no
  // decoration are never owned.
  static bool HadFurniture(int furniture);
  engine::Vec3 GoalPos() const;
  // The start flag: green with the full-track bonus.
  void ChangeStartPicture1(bool isBonusProfit);
  // The shed, when placed: gold with the full-track bonus.
  void ChangeStartPicture2(bool isBonusProfit);
  // A decoration just claimed lights up where it stands.
  void ShiningNewBackground(eFeatureDeco deco);
  // The placed shed's picture (for the tests and the dump); nullptr without a shed.
  const engine::SpriteRenderer* ShedPicture() const;

  void OnChange() override { RefreshDeco(); }
  // Puts the generated pictures on the flag and the finish line (once the preload is done).
  void DressUp();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Async<void> Place(engine::Ref<BackgroundSystem> self, eFeatureDeco deco);
  void Placed(eFeatureDeco deco, engine::Animator* animator);
  void ApplyTrackLooks();
  static bool IsBonusProfit();

  std::shared_ptr<const engine::Sprite> flagPlain_, flagBonus_, shedPlain_, shedBonus_;
  std::map<eFeatureDeco, engine::ScopedRoutine> placing_;
  int countedDecorations_ = -1;  // the decorations the income rate was last worked out with
};

// Builds the background (start flag, finish line, goal marker and the decorations' parent)
// under parent.
BackgroundSystem* BuildBackground(engine::SceneObject& parent);

}  // namespace game
