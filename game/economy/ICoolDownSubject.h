#pragma once
// A boost's two observer lists: Register ignores a repeat, UnRegister removes if present,
// Notify calls in registration order.
#include "game/core/ICoolDownObserver.h"

namespace game {

class ICoolDownSubject {
 public:
  virtual ~ICoolDownSubject() = default;
  virtual void RegisterCD(ICoolDownObserver* observer) = 0;
  virtual void UnRegisterCD(ICoolDownObserver* observer) = 0;
  virtual void NotifyCDChange(bool isCD) = 0;
};

class ICoolDownTimeSubject {
 public:
  virtual ~ICoolDownTimeSubject() = default;
  virtual void RegisterCDTime(ICoolDownTimeObserver* observer) = 0;
  virtual void UnRegisterCDTime(ICoolDownTimeObserver* observer) = 0;
  virtual void NotifyCDTimeChange(double second) = 0;
};

}  // namespace game
