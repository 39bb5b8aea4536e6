#pragma once
// Who lays itself out by the screen's shape, and the service that tells them.
#include "game/core/DpiValue.h"

namespace game {

class IDpiObserver {
 public:
  virtual ~IDpiObserver() = default;
  virtual void UpdateDPI(const DpiValue& dpiValue) = 0;
};

class IDpiSubject {
 public:
  virtual ~IDpiSubject() = default;
  virtual void Register(IDpiObserver* observer) = 0;
  virtual void UnRegister(IDpiObserver* observer) = 0;
  virtual void Notify(const DpiValue& dpiValue) = 0;
};

}  // namespace game
