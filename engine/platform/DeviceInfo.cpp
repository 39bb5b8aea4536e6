#include "engine/platform/DeviceInfo.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Sha256.h"
#include "engine/storage/Files.h"

namespace engine {

std::string DeviceInfo::NormalizeLocale(std::string_view locale) {
  const size_t cut = locale.find_first_of(".@");
  std::string code(locale.substr(0, cut));
  if (code.empty() || code == "C" || code == "POSIX") return "en_US";
  for (char& c : code)
    if (c == '-') c = '_';
  return code;
}

std::string DeviceInfo::LanguageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return NormalizeLocale(v);
  return "en_US";
}

std::string DeviceInfo::SystemLanguage() {
  std::string first;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    for (const SDL_Locale* l = list; l->language && first.empty(); ++l) {
      const std::string code = NormalizeLocale(l->country ? std::string(l->language) + "_" + l->country : l->language);
      // The list may hold "C" as a language: no preference.
      if (std::string_view(l->language) != "C" && std::string_view(l->language) != "POSIX") first = code;
    }
    SDL_free(list);
  }
  return first.empty() ? LanguageFromEnvironment() : first;
}

std::string DeviceInfo::HashDeviceId(std::string_view machineId) {
  // The salt keeps the id from matching the machine id other programs may report.
  return Sha256Hex(std::string("featherloop-device:") + std::string(machineId));
}

DeviceInfo DeviceInfo::Detect(Vec2i screen) {
  DeviceInfo d;
  d.systemLanguage = SystemLanguage();
  std::string machine;
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    if (auto text = ReadWholeFile(path); text && !text->empty()) {
      machine = *text;
      while (!machine.empty() && (machine.back() == '\n' || machine.back() == ' ')) machine.pop_back();
      break;
    }
  d.deviceId = HashDeviceId(machine.empty() ? "unknown-machine" : machine);
  d.screenSize = screen;
  d.safeArea = {0, 0, float(screen.x), float(screen.y)};
  return d;
}

}  // namespace engine
