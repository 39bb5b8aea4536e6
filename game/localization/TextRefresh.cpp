#include "game/localization/TextRefresh.h"

#include <algorithm>

namespace game {

std::vector<ITextRefresh*>& TextRefresh::Listeners() {
  static std::vector<ITextRefresh*> listeners;
  return listeners;
}

void TextRefresh::Add(ITextRefresh* listener) {
  auto& all = Listeners();
  if (listener && std::find(all.begin(), all.end(), listener) == all.end()) all.push_back(listener);
}

void TextRefresh::Remove(ITextRefresh* listener) { std::erase(Listeners(), listener); }

void TextRefresh::All() {
  // A copy: a refresh may make or end labels. One still listening is called.
  const std::vector<ITextRefresh*> now = Listeners();
  for (ITextRefresh* listener : now) {
    const auto& all = Listeners();
    if (std::find(all.begin(), all.end(), listener) != all.end()) listener->RefreshTexts();
  }
}

}  // namespace game
