/*
 * Turns a screen shape into its enumerator's name; a number that is no enumerator gets the name of
 * 16:9.
 */
#include "game/ui/eDPI.h"

namespace game {

const char* DpiName(eDPI dpi) {
  switch (dpi) {
    case eDPI::DPI_4_3: return "DPI_4_3";
    case eDPI::DPI_16_10: return "DPI_16_10";
    case eDPI::DPI_16_9: return "DPI_16_9";
    case eDPI::DPI_18_9: return "DPI_18_9";
    case eDPI::DPI_195_90: return "DPI_195_90";
    case eDPI::DPI_21_9: return "DPI_21_9";
  }
  return "DPI_16_9";
}

}  // namespace game
