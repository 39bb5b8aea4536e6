#pragma once
// Who is told about a timed boost: when it starts or ends (ICoolDownObserver), and how
// many seconds it has left, every frame while it runs (ICoolDownTimeObserver). `type` is
// the boost's class (typeid(SpeedUpSystem) or typeid(Profit5XSystem)), so one observer
// can watch both. In core so that GameSystem, which hears the speed-up, can name them.
#include <typeinfo>

namespace game {

class ICoolDownObserver {
 public:
  virtual ~ICoolDownObserver() = default;
  virtual void OnCD(bool isCD, const std::type_info& type) = 0;
};

class ICoolDownTimeObserver {
 public:
  virtual ~ICoolDownTimeObserver() = default;
  virtual void OnCDTime(double second, const std::type_info& type) = 0;
};

}  // namespace game
