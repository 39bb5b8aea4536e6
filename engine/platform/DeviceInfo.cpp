/*
 * Gathers the device's language, hashed id and screen size, and makes installation ids. Detect is
 * the entry point: it asks SystemLanguage, which falls back to the environment and then to
 * "en_US", and hashes the first machine id file that has text. NewInstallationId stands apart and
 * uses nothing of the machine's identity.
 */
#include "engine/platform/DeviceInfo.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Sha256.h"
#include "engine/storage/Files.h"

namespace engine {

std::string DeviceInfo::NormalizeLocale(std::string_view locale) {
  // The encoding goes first, so "C.UTF-8" is also recognised as "C"; with neither mark present,
  // cut is npos and the whole text is kept.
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
    // The list ends at an entry with a null language; country may be null too, and then the
    // language stands alone.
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

std::string DeviceInfo::NewInstallationId(std::optional<uint64_t> seed) {
  unsigned char bytes[16];
  if (seed) {
    // The same seed gives the same id each time.
    Random draws(*seed ^ 0x1D5EEDull);  // not the game's own sequence
    for (size_t i = 0; i < sizeof bytes; i += 8) {
      const uint64_t v = draws.NextU64();
      for (size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
    }
  } else {
    std::random_device entropy;
    for (size_t i = 0; i < sizeof bytes; i += 4) {
      const unsigned v = entropy();
      for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
    }
  }
  // Only the high four bits change: 0xAB becomes 0x4B.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  // Only the top two bits change, to binary 10: 0xFF becomes 0xBF.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
  std::string out;
  char hex[3];
  for (size_t i = 0; i < sizeof bytes; ++i) {
    // Dashes before these bytes split the 32 digits into 8-4-4-4-12.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    out += hex;
  }
  return out;
}

DeviceInfo DeviceInfo::Detect(Vec2i screen) {
  DeviceInfo d;
  d.systemLanguage = SystemLanguage();
  std::string machine;
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    if (auto text = ReadWholeFile(path); text && !text->empty()) {
      // Trailing newlines and spaces are cut so that they don't alter the hash.
      machine = *text;
      while (!machine.empty() && (machine.back() == '\n' || machine.back() == ' ')) machine.pop_back();
      break;
    }
  // Devices without a readable machine id all get the same device id.
  d.deviceId = HashDeviceId(machine.empty() ? "unknown-machine" : machine);
  d.screenSize = screen;
  d.safeArea = {0, 0, float(screen.x), float(screen.y)};
  return d;
}

}  // namespace engine
