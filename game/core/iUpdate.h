#pragma once
// Everything the update loop can tick.
namespace game {

class iUpdate {
 public:
  virtual ~iUpdate() = default;
  virtual bool IsEnable() const = 0;  // the object's component is enabled
  virtual bool IsActive() const = 0;  // the object is active in the scene
  virtual void UpdateDo() = 0;        // one frame step
};

}  // namespace game
