#pragma once
namespace game {

// Told once the game scene has finished starting (the loading screen hides then).
class IInitialObserver {
 public:
  virtual ~IInitialObserver() = default;
  virtual void OnInitialEnd() = 0;
};

class IInitialSubject {
 public:
  virtual ~IInitialSubject() = default;
  virtual void Register(IInitialObserver* observer) = 0;
  virtual void NotifyEnd() = 0;
};

}  // namespace game
