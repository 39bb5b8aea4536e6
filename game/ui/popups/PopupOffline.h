#pragma once
// Welcomes the player back with what the birds earned while the game was closed: the
// amount the offline earnings already credited, and how much of the allowed time away it
// counts. Take it and close, or watch a video to have the same amount once more, which
// the amount then counts up to before the popup closes itself. Queued by the offline
// earnings under eUI::Offline with the credited amount and the minutes counted.
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "engine/sched/ScopedTimer.h"
#include "game/core/BigFloat.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class PopupOffline : public GUIBase {
 public:
  static constexpr int SpaceCount = 10;                    // steps of the counting
  static constexpr float TotalTweenTime = 0.6f;            // seconds of the counting
  static constexpr float ScaleTweenTime = 1.0f;            // seconds the amount grows
  static constexpr float kDoubledScale = 1.5f;             // how far it grows
  static constexpr float kHideAfterScale = 1.0f;           // then the popup stays this long
  static constexpr const char* kAtLimit = "#FF0000FF";     // the hours, red at the limit
  static constexpr const char* kBelowLimit = "#FFFFFFFF";  // and white below it

  engine::Label* TextProfit = nullptr;   // the amount: the coin and the short number
  engine::Label* TextMaxAway = nullptr;  // the hours away and the limit
  engine::Button* Button2X = nullptr;
  engine::Button* ButtonGet = nullptr;
  engine::SceneObject* GroupChoice = nullptr;  // the two buttons, hidden once doubled
  engine::SceneObject* PanelProfit = nullptr;  // grows while the double counts up
  std::shared_ptr<const engine::AnimationCurve> ProfitCurve;
  engine::SceneObject* group = nullptr;

  // The queued open action: arguments [credited amount (BigFloat), minutes counted (int)].
  static engine::Async<void> PopShow(PopupArgs parameters);
  // totalProfit was credited already; totalMin is capped at the limit.
  void Show(const BigFloat& totalProfit, int totalMin);
  using GUIBase::Show;
  // Gives the queue entry back; a counting still running stops where it is.
  void Hide() override;

  const BigFloat& Profit() const { return profit; }
  void SetProfit(const BigFloat& value);

  // The granted double: the amount is credited once more and counts up to twice itself.
  void AdsCallBack();
  // Counts the amount shown up to target in SpaceCount steps over TotalTweenTime; the
  // last step lands on target exactly.
  void RunDouble(const BigFloat& target);

  // The away-time line's parts: the hours to a tenth, "0.0" for less than three minutes,
  // "2" for two hours; the limit the same way, without the ".0"; the colour of the hours.
  static std::string HoursText(int minutes);
  static std::string LimitText(int minutes);
  static const char* LimitColor(int totalMin, int limit);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Get();
  void Profit2X();
  void Granted(int showing);
  void ShowMaxAway(int totalMin);
  void GrowProfit();
  static engine::Async<void> MaxAwayLine(engine::Ref<engine::Label> label, int totalMin, int limit);
  static engine::Async<void> Counting(engine::Ref<PopupOffline> popup, BigFloat target);
  static engine::Async<void> LoadFonts(engine::Ref<engine::Label> amount, engine::Ref<engine::Label> line);

  BigFloat profit;
  int showing_ = 0;       // counts the showings, so a late grant finds its own
  bool doubled_ = false;  // this showing's double was granted
  engine::ScopedRoutine counting_;
  engine::ScopedRoutine maxAway_;
  engine::ScopedRoutine fonts_;
  engine::ScopedTimer hideTimer_;
};

std::unique_ptr<engine::SceneObject> BuildPopupOffline();

}  // namespace game
