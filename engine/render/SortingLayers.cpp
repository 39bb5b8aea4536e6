/*
 * Keeps one process-wide list of layer names, in which a name's index is its draw position.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

void SortingLayers::Define(const std::vector<std::string>& names) {
  List() = names;
  if (std::find(List().begin(), List().end(), "Default") == List().end()) List().insert(List().begin(), "Default");
}

int SortingLayers::Order(std::string_view name) {
  const auto& l = List();
  auto it = std::find(l.begin(), l.end(), name);
  // "Default" stays where Define was given it, so with {"Back", "Default"} an unknown name gives
  // 1, not 0.
  if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
  return static_cast<int>(it - l.begin());
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

}  // namespace engine
