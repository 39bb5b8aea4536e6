#pragma once
// How money texts write big amounts: the short form with its suffix letters, or the
// scientific form that players of long games read faster. The settings set it at start
// and whenever the player picks the other one; every money text reads it here.
namespace game {

enum class eNotation { Short = 0, Scientific = 1 };

class NumberNotation {
 public:
  static eNotation Now() { return now_; }
  static void Set(eNotation notation) { now_ = notation; }

 private:
  static inline eNotation now_ = eNotation::Short;
};

}  // namespace game
