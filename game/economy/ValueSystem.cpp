/*
 * Keeps the player's money, income rate, level and experience, with a displayed figure beside
 * money and experience that catches up over time. The setters of the real values store first, then
 * mirror into the player data, then notify, so an observer finds both places already up to date. A
 * gain of experience can raise the level, which works out a reward, adds it as money and so starts
 * the count-up of the display. The saved level and experience are checked only if the experience
 * table is loaded by the time Init runs.
 */
#include "game/economy/ValueSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/ui/UIStation.h"

namespace game {

// The tween's callback writes through this object, so it must not outlive it.
ValueSystem::~ValueSystem() { showExpTween_.Kill(); }

void ValueSystem::SetMoney(const BigFloat& value) {
  money = value;
  PlayerDataSystem::Instance().SetMoney(money);
  NotifyMoney();
}

void ValueSystem::SetMoneyPer(const BigFloat& value) {
  moneyPer = value;
  PlayerDataSystem::Instance().SetMoneyPer(moneyPer);
  NotifyMoneyPer();
}

void ValueSystem::SetLevel(int value) {
  level = value;
  PlayerDataSystem::Instance().SetLevel(level);
  NotifyLevel();
}

void ValueSystem::SetExp(int value) {
  exp = value;
  PlayerDataSystem::Instance().SetExp(exp);
  NotifyExp();
}

// Display only: nothing is written to the player data, so a count-up step costs no save change.
void ValueSystem::SetShowMoney(const BigFloat& value) {
  showMoney = value;
  NotifyShowMoney();
}

void ValueSystem::SetShowExp(float value) {
  showExp = value;
  NotifyShowExp();
}

void ValueSystem::Init() {
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  SetMoney(players.GetMoney());
  // The display starts on the balance, without a count-up.
  showMoney = money;
  NotifyShowMoney();
  SetMoneyPer(BigFloat(0));
  // The level must be set before the experience: ExpInRange looks up what the current level needs.
  SetLevel(LevelInRange(players.GetLevel()));
  SetExp(ExpInRange(players.GetExp()));
  showExp = float(exp);
  NotifyShowExp();
}

// The save can say only so much about the level: the experience table knows the last one.
int ValueSystem::LevelInRange(int saved) {
  // Without a loaded table, or with one that has no levels, the saved value is taken as it is.
  // With a last level of 30, a saved 45 is read as 30 and a saved 0 as 1.
  const ExpTable* table = ResourceStation::Instance().LoadedTable<ExpTable>();
  const int last = table ? table->LastLevel() : 0;
  if (last < 1 || (saved >= 1 && saved <= last)) return saved;
  const int kept = std::clamp(saved, 1, last);
  engine::Log::Error(
      engine::Format("PlayerData.SceneDatas.{0}.Level: {1} is past the experience table's last level; "
                     "it is read as {2}",
                     GameSystem::NowStage(), saved, kept));
  return kept;
}

// At most what the level needs: a level-up is the next gain's to make.
int ValueSystem::ExpInRange(int saved) const {
  // If the level needs 100, a saved 250 is read as 100 and a saved -5 as 0. Exactly 100 is kept,
  // and the next AddExp finds it enough for a level-up.
  const ExpTable* table = ResourceStation::Instance().LoadedTable<ExpTable>();
  const int need = table ? table->Exp(std::to_string(level)) : 0;
  if (!table || table->LastLevel() < 1 || (saved >= 0 && saved <= need)) return saved;
  const int kept = std::clamp(saved, 0, need);
  engine::Log::Error(
      engine::Format("PlayerData.SceneDatas.{0}.Exp: {1} is more than level {2} needs ({3}); it is read as {4}",
                     GameSystem::NowStage(), saved, level, need, kept));
  return kept;
}

bool ValueSystem::IsMoneyAnimating() const { return MoneyTweenHandle.IsActive(); }

// The service lives for the process and owns the count-up, which may therefore use it.
void ValueSystem::StartMoneyAnimation(const BigFloat& step, long steps) {
  TweenMoneySpace = step;
  MoneyTweenHandle = engine::Engine::Current()->scheduler.Start(MoneyAnimation(this, step, steps));
}

// The step is taken by value: a reference parameter of a coroutine would dangle after the first
// wait, as AddMoney passes a temporary.
engine::Async<void> ValueSystem::MoneyAnimation(ValueSystem* self, BigFloat step, long steps) {
  for (long i = 0; i < steps; ++i) {
    self->SetShowMoney(self->showMoney + step);
    co_await engine::WaitSeconds{waitseconds};
  }
  // Whatever the rounding of the step, the display ends on the balance.
  self->SetShowMoney(self->money);
}

void ValueSystem::AddMoney(const BigFloat& addMoney, eIncome source, int ownDivisor) {
  income.AddBoosted(source, addMoney, ownDivisor);
  SetMoney(money + addMoney);
  // Measured from the displayed figure and not from the gain, so a gain that arrives during a
  // count-up also covers what was still to be shown. From 1000 shown to a balance of 1053 the step
  // is 5: ten steps reach 1050 and the routine's last line sets 1053.
  const BigFloat diff = money - showMoney;
  if (diff >= BigFloat(SpaceCount)) {
    StartMoneyAnimation((diff / BigFloat(SpaceCount)).Round(), SpaceCount);
  } else {
    // Below ten the display counts up by one; diff is whole, as every amount is.
    StartMoneyAnimation(BigFloat(1), std::max(0L, static_cast<long>(diff.ToDouble())));
  }
}

void ValueSystem::MinusMoney(const BigFloat& minusMoney) {
  SetMoney(money - minusMoney);
  if (money < BigFloat(0)) SetMoney(BigFloat(0));
  showMoney = money;
  NotifyShowMoney();
}

// Up to TIRO_LEVEL the reward is ten times the profit of the stage's bird of that level. Above it,
// the reward is the shop cost of the bird four levels below the highest one owned, never below
// level 1, plus a flat part: for level 13 that is 1300000 + 200000 = 1500000.
engine::Async<BigFloat> ValueSystem::GetProfit(int newLevel) {
  ResourceStation& rs = ResourceStation::Instance();
  BirdTable* birds = co_await rs.LoadJson<BirdTable>();
  const int stage = GameSystem::NowStage();
  if (newLevel <= TIRO_LEVEL) co_return birds->Profit(birds->LevelToID(stage, newLevel).value_or("")) * BigFloat(10);
  ShopTable* shop = co_await rs.LoadJson<ShopTable>();
  const int highest = birds->Level(PlayerDataSystem::Instance().GetMaxBird());
  const std::string below = birds->LevelToID(stage, std::max(highest - 4, 1)).value_or("");
  co_return shop->Cost(below) + BigFloat(static_cast<long long>(newLevel) * 100000 + 200000);
}

engine::Async<void> ValueSystem::AddExp(int gain) {
  SetExp(exp + gain);
  ExpTable* table = co_await ResourceStation::Instance().LoadJson<ExpTable>();
  // Looked up after the wait, so it belongs to the level held now. With 90 experience, a gain of
  // 40 and a need of 100, the level rises and 30 stays.
  const int need = table->Exp(std::to_string(level));
  if (exp >= need) {
    SetExp(exp - need);
    SetLevel(level + 1);
    // Copied before the next wait, so that the reward and the popup speak of this level even if
    // another gain raises it meanwhile.
    const int newLevel = level;
    const BigFloat reward = (co_await GetProfit(newLevel)).Round();
    AddMoney(reward, eIncome::LevelUp);
    // The reward is in before the popup opens: closing it never takes money back.
    timers_.Add(Common::Timer(kLevelUpPopupDelay, [newLevel, reward] {
      UIStation::Queue(eUI::LevelUp, {newLevel, reward});
    }));
  }
  // The target is read when the timer fires, so gains that come close together all end on the
  // latest experience. The old tween is killed first, or two would write the same figure. After a
  // level-up the bar may run downwards.
  timers_.Add(Common::Timer(0.45f, [this] {
    showExpTween_.Kill();
    showExpTween_ = engine::Engine::Current()
                        ->tweens.Value(showExp, float(exp), 0.25f, [this](float v) { SetShowExp(v); })
                        .SetEase(engine::Ease::OutQuad);
  }));
}

}  // namespace game
