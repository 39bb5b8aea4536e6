/*
 * Six one-method interfaces through which ValueSystem pushes a changed value to whoever registered
 * for it. Money and experience each come as a pair: the real amount, and the displayed figure that
 * runs after it.
 */
#pragma once
// Who is told when one of the player's values changes; one operation each.
#include "game/core/BigFloat.h"

namespace game {

class IMoneyObserver {
 public:
  virtual ~IMoneyObserver() = default;
  virtual void OnMoneyChange(const BigFloat& money) = 0;
};
// One gain can call this many times, once for each step of the count-up.
class IShowMoneyObserver {
 public:
  virtual ~IShowMoneyObserver() = default;
  virtual void OnShowMoneyChange(const BigFloat& showMoney) = 0;
};
class IMoneyPerObserver {
 public:
  virtual ~IMoneyPerObserver() = default;
  virtual void OnMoneyPerChange(const BigFloat& moneyPer) = 0;
};
class ILevelObserver {
 public:
  virtual ~ILevelObserver() = default;
  virtual void OnLevelChange(int level) = 0;
};
class IExpObserver {
 public:
  virtual ~IExpObserver() = default;
  virtual void OnExpChange(int exp) = 0;
};
// A float, because the tween passes through fractions between two whole amounts.
class IShowExpObserver {
 public:
  virtual ~IShowExpObserver() = default;
  virtual void OnShowExpChange(float showExp) = 0;
};

}  // namespace game
