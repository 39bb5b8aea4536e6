#pragma once
// Facts about the device the game runs on.
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct DeviceInfo {
  std::string systemLanguage = "en_US";  // a locale code: en_US, zh_TW, zh_CN, ja_JP, …
  std::string deviceId;                  // a salted hash of the machine id, never the id itself
  std::string appVersion = FEATHERLOOP_VERSION;
  Vec2i screenSize{1080, 1920};
  RectF safeArea{0, 0, 1080, 1920};  // screen pixels, from the top-left

  // Language from the locale environment (LC_ALL, LC_MESSAGES, LANG), device id from the
  // machine id.
  static DeviceInfo Detect(Vec2i screen);
  // "ja_JP.UTF-8" -> "ja_JP"; "C", "POSIX" or nothing -> "en_US".
  static std::string NormalizeLocale(std::string_view locale);
  static std::string LanguageFromEnvironment();
  static std::string HashDeviceId(std::string_view machineId);
};

}  // namespace engine
