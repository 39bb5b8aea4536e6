#pragma once
namespace game {

// Marker of every table, so the table registry can hold them side by side.
class ITableBase {
 public:
  virtual ~ITableBase() = default;
};

}  // namespace game
