#pragma once
// The portrait screen shapes the game is laid out for. Each value is 100 × height / width
// of its shape.
namespace game {

enum class eDPI : int {
  DPI_4_3 = 133,
  DPI_16_10 = 160,
  DPI_16_9 = 178,
  DPI_18_9 = 200,
  DPI_195_90 = 217,
  DPI_21_9 = 233,
};

// "DPI_16_9" and so on.
const char* DpiName(eDPI dpi);

}  // namespace game
