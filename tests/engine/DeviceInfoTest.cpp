#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/DeviceInfo.h"

namespace {

// Sets the locale variables for one case and puts the old ones back afterwards.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (int i = 0; i < kCount; ++i)
      if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
  }
  ~LocaleEnvironment() {
    for (int i = 0; i < kCount; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

  static void Set(const char* name, const char* value) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  static constexpr int kCount = 4;
  static constexpr const char* kNames[kCount] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::optional<std::string> saved_[kCount];
};

struct LocaleCase {
  const char* language;  // LANGUAGE, the desktop's list of preferred languages
  const char* lcAll;
  const char* lang;
  const char* expected;
};

// A desktop set to Japanese through LANGUAGE (as desktop settings do, with LANG left at
// C.UTF-8) used to start in English.
TEST(DeviceInfoTest, TheLanguageIsThePlatformsFirstPreferredLocale) {
  const LocaleCase cases[] = {
      {"ja_JP", nullptr, "C.UTF-8", "ja_JP"},
      {"zh_TW:en", nullptr, nullptr, "zh_TW"},
      {"ja", nullptr, "C", "ja"},
      {nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
      // No preferred list: the locale environment.
      {nullptr, "ja_JP.UTF-8", "C", "ja_JP"},
      {nullptr, nullptr, "C.UTF-8", "en_US"},
      {nullptr, nullptr, nullptr, "en_US"},
  };
  LocaleEnvironment restore;
  for (const LocaleCase& c : cases) {
    LocaleEnvironment::Set("LANGUAGE", c.language);
    LocaleEnvironment::Set("LC_ALL", c.lcAll);
    LocaleEnvironment::Set("LC_MESSAGES", nullptr);
    LocaleEnvironment::Set("LANG", c.lang);
    EXPECT_EQ(engine::DeviceInfo::Detect({1080, 1920}).systemLanguage, c.expected)
        << "LANGUAGE=" << (c.language ? c.language : "") << " LC_ALL=" << (c.lcAll ? c.lcAll : "")
        << " LANG=" << (c.lang ? c.lang : "");
  }
}

}  // namespace
