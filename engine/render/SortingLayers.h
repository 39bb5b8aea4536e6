#pragma once
// Named sorting layers, drawn in the order they are defined. "Default" always exists.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // Replaces the layer list; "Default" is added first when missing.
  static void Define(const std::vector<std::string>& names);
  // The layer's draw position; an unknown name draws as "Default".
  static int Order(std::string_view name);
  static const std::vector<std::string>& Names();
};

}  // namespace engine
