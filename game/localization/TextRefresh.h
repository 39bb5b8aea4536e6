#pragma once
// Whoever shows a text that the language or the number notation decides hears a change of
// either here, so every visible text is laid out again at once, without a restart: the
// labels filled from the text table, the HUD's amounts, the options' own captions.
#include <cstddef>
#include <vector>

namespace game {

class ITextRefresh {
 public:
  virtual ~ITextRefresh() = default;
  virtual void RefreshTexts() = 0;
};

class TextRefresh {
 public:
  static void Add(ITextRefresh* listener);
  static void Remove(ITextRefresh* listener);
  // Every listener once; one that leaves or joins meanwhile is skipped or waits.
  static void All();
  static std::size_t Count() { return Listeners().size(); }

 private:
  static std::vector<ITextRefresh*>& Listeners();
};

}  // namespace game
