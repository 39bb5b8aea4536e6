#pragma once
// Facts about the device the game runs on.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct DeviceInfo {
  std::string systemLanguage = "en_US";  // a locale code: en_US, zh_TW, zh_CN, ja_JP, …
  std::string deviceId;                  // a salted hash of the machine id, never the id itself
  std::string appVersion = FEATHERLOOP_VERSION;
  Vec2i screenSize{1080, 1920};
  RectF safeArea{0, 0, 1080, 1920};  // screen pixels, from the top-left

  // Language from the platform's preferred locales, device id from the machine id.
  static DeviceInfo Detect(Vec2i screen);
  // "ja_JP.UTF-8" -> "ja_JP"; "C", "POSIX" or nothing -> "en_US".
  static std::string NormalizeLocale(std::string_view locale);
  // The first of the platform's preferred locales (SDL's list: on Linux LANG, then the
  // LANGUAGE list); when the list is empty, the locale environment (LC_ALL, LC_MESSAGES,
  // LANG); else "en_US".
  static std::string SystemLanguage();
  static std::string LanguageFromEnvironment();
  static std::string HashDeviceId(std::string_view machineId);
  // A new random identifier for an installation ("8-4-4-4-12" hex digits, a version 4
  // UUID), unrelated to the machine: from the system's entropy, or from `seed` when given.
  static std::string NewInstallationId(std::optional<uint64_t> seed = std::nullopt);
};

}  // namespace engine
