/*
 * Names the scene object SingletonMono makes for a missing service: game::UpdateSystem gives
 * UpdateSystem.
 */
#include "game/core/SingletonMono.h"

namespace game {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates this buffer with malloc; free also accepts null.
  std::free(demangled);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace game
