// The options' settings: each under a key of its own, read back as written after the
// store is opened again, the game's own behaviour when nothing is stored, and a stored
// value the game never wrote read as that default with a message. The language choice
// against the device's language, and the display options reaching what draws with them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Label.h"
#include "game/core/NumberNotation.h"
#include "game/save/SettingsSystem.h"

namespace {

using game::eLanguage;
using game::eLanguageChoice;
using game::eNotation;
using game::SettingsSystem;

// The display options are process-wide: every test leaves them at the game's defaults.
void ResetDisplay() {
  game::NumberNotation::Set(eNotation::Short);
  engine::ParticleEmitter::SetDensity(1);
  engine::Label::SetTextScale(1);
}

class OptionSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Open();
  }
  void TearDown() override {
    SettingsSystem::UseStore(nullptr);
    store.reset();
    ResetDisplay();
  }
  // The store file opened again, as the next start of the game opens it.
  void Open() {
    SettingsSystem::UseStore(nullptr);
    store.reset();
    store = std::make_unique<engine::SettingsStore>((folder / "settings.db").string());
    SettingsSystem::UseStore(store.get());
  }
  std::filesystem::path folder;
  std::unique_ptr<engine::SettingsStore> store;
};

// One row per option: what today's game does with nothing stored, the other value the
// player may pick, and the raw value kept under the option's own key.
struct OptionCase {
  const char* key;
  std::function<std::string()> read;  // the value as the game reads it, written out
  std::function<void()> pick;         // the player's pick
  std::string byDefault, picked, stored;
};

std::string Text(bool b) { return b ? "on" : "off"; }

TEST_F(OptionSettingsTest, EachOptionRoundTripsUnderItsOwnKeyAndDefaultsToTodaysGame) {
  const OptionCase cases[] = {
      {"MusicVolume", [] { return std::to_string(SettingsSystem::MusicVolume()); },
       [] { SettingsSystem::SetMusicVolume(35); }, "100", "35", "35"},
      {"SoundVolume", [] { return std::to_string(SettingsSystem::SoundVolume()); },
       [] { SettingsSystem::SetSoundVolume(0); }, "100", "0", "0"},
      {"LanguageChoice", [] { return std::string(game::LanguageChoiceName(SettingsSystem::LanguageChoice())); },
       [] { SettingsSystem::SetLanguageChoice(eLanguageChoice::JP); }, "Device", "JP", "JP"},
      {"NumberNotation",
       [] { return std::string(SettingsSystem::Notation() == eNotation::Scientific ? "Scientific" : "Short"); },
       [] { SettingsSystem::SetNotation(eNotation::Scientific); }, "Short", "Scientific", "Scientific"},
      {"ReducedMotion", [] { return Text(SettingsSystem::IsReducedMotion()); },
       [] { SettingsSystem::SetIsReducedMotion(true); }, "off", "on", "1"},
      {"LargerText", [] { return Text(SettingsSystem::IsLargerText()); }, [] { SettingsSystem::SetIsLargerText(true); },
       "off", "on", "1"},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.read(), c.byDefault);
    EXPECT_FALSE(store->FindString(c.key) || store->FindInt(c.key)) << "reading writes nothing";
    c.pick();
    Open();
    EXPECT_EQ(c.read(), c.picked);
    const auto number = store->FindInt(c.key);
    EXPECT_EQ(number ? std::to_string(*number) : store->FindString(c.key).value_or("(none)"), c.stored);
  }
  // The mute switches keep their keys and meaning beside the volumes.
  EXPECT_FALSE(SettingsSystem::IsMuteBGM());
  EXPECT_FALSE(store->FindInt("IsMuteBGM"));
  SettingsSystem::SetMusicVolume(250);  // the slider's ends bound what is stored
  EXPECT_EQ(SettingsSystem::MusicVolume(), 100);
}

TEST_F(OptionSettingsTest, AStoredValueTheGameNeverWroteReadsAsTheDefaultWithAMessage) {
  const std::pair<const char*, std::function<std::string()>> cases[] = {
      {"MusicVolume", [] { return std::to_string(SettingsSystem::MusicVolume()); }},
      {"LanguageChoice", [] { return std::string(game::LanguageChoiceName(SettingsSystem::LanguageChoice())); }},
      {"NumberNotation",
       [] { return std::string(SettingsSystem::Notation() == eNotation::Scientific ? "Scientific" : "Short"); }},
  };
  const std::string defaults[] = {"100", "Device", "Short"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].first);
    for (const char* bad : {"Klingon", "-3", "101"}) {
      store->SetString(cases[i].first, bad);
      if (std::string(bad) != "Klingon") store->SetInt(cases[i].first, std::stoi(bad));
      engine::LogCapture log;
      EXPECT_EQ(cases[i].second(), defaults[i]) << bad;
      EXPECT_EQ(log.Errors().size(), 1u) << bad;
    }
  }
}

// The language at start: a pick wins over the device; "as the device" follows it.
TEST(LanguageChoiceTest, TheChoiceAgainstTheDeviceLanguage) {
  const std::pair<const char*, eLanguage> devices[] = {{"en_US", eLanguage::EN},
                                                       {"zh_TW", eLanguage::ZH_TW},
                                                       {"zh_CN", eLanguage::ZH_CH},
                                                       {"ja_JP", eLanguage::JP},
                                                       {"fr_FR", eLanguage::EN}};
  const std::pair<eLanguageChoice, eLanguage> picks[] = {{eLanguageChoice::EN, eLanguage::EN},
                                                         {eLanguageChoice::ZH_TW, eLanguage::ZH_TW},
                                                         {eLanguageChoice::ZH_CH, eLanguage::ZH_CH},
                                                         {eLanguageChoice::JP, eLanguage::JP}};
  engine::SettingsStore store;
  SettingsSystem::UseStore(&store);
  for (const auto& [locale, deviceLanguage] : devices) {
    engine::EngineConfig config;
    config.catalogRoot = testing_support::BuiltCatalog();
    config.device.systemLanguage = locale;
    engine::Engine e(std::move(config));
    SettingsSystem::SetLanguageChoice(eLanguageChoice::Device);
    EXPECT_EQ(SettingsSystem::NowLanguage(), deviceLanguage) << locale << " as the device";
    for (const auto& [choice, language] : picks) {
      SettingsSystem::SetLanguageChoice(choice);
      EXPECT_EQ(SettingsSystem::NowLanguage(), language) << locale << " picked " << game::LanguageChoiceName(choice);
      // The start sets the language again from the device: the pick still wins.
      SettingsSystem::SwitchLanguage();
      EXPECT_EQ(SettingsSystem::NowLanguage(), language) << locale << " after a start";
      EXPECT_EQ(store.GetString("NowLanguage"), game::LanguageName(language));
    }
  }
  SettingsSystem::UseStore(nullptr);
}

TEST_F(OptionSettingsTest, TheDisplayOptionsReachWhatDrawsWithThem) {
  SettingsSystem::ApplyDisplayOptions();
  EXPECT_EQ(game::NumberNotation::Now(), eNotation::Short);
  EXPECT_EQ(engine::ParticleEmitter::Density(), 1.0f);
  EXPECT_EQ(engine::Label::TextScale(), 1.0f);
  SettingsSystem::SetNotation(eNotation::Scientific);
  SettingsSystem::SetIsReducedMotion(true);
  SettingsSystem::SetIsLargerText(true);
  EXPECT_EQ(game::NumberNotation::Now(), eNotation::Scientific);
  EXPECT_EQ(engine::ParticleEmitter::Density(), SettingsSystem::kReducedParticles);
  EXPECT_EQ(engine::Label::TextScale(), SettingsSystem::kLargerTextScale);
  // The next start reads them from the store.
  ResetDisplay();
  Open();
  SettingsSystem::ApplyDisplayOptions();
  EXPECT_EQ(game::NumberNotation::Now(), eNotation::Scientific);
  EXPECT_EQ(engine::Label::TextScale(), SettingsSystem::kLargerTextScale);
}

}  // namespace
