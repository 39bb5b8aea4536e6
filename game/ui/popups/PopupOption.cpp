/*
 * Lets the player change the settings and keeps the controls in step with what is stored. The
 * popup holds no copy of a setting: each handler changes the value through a service, and the
 * display is then read back from SettingsSystem. RefreshTexts redraws everything and runs both
 * when the popup opens and as a registered listener of TextRefresh, which is how the captions
 * follow a change of notation. ShowSwitches is the smaller redraw for the four toggles. Awake and
 * OnDestroy pair the registration, and Start connects the controls to their handlers.
 */
#include "game/ui/popups/PopupOption.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/audio/MusicSystem.h"
#include "game/core/DebugMode.h"
#include "game/localization/LanguageSwitch.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/StorePage.h"
#include "game/ui/UIStation.h"

namespace game {
namespace {

void ListenTo(engine::Image* image, std::function<void()> action) {
  if (!image) return;
  // The click is taken from a Button on the same object as the image; without one the picture is
  // shown but does not react.
  if (auto* button = image->Object().GetComponent<engine::Button>()) button->AddListener(std::move(action));
}

void ShowSwitch(engine::Image* image, const std::string& picture, bool muted) {
  if (!image) return;
  image->sprite = Prop(picture.c_str(), [muted] {
    // Grey means off and green means on. For the sound switches that is the muted state; the other
    // callers pass the negated setting.
    return StandInDisc(96, muted ? engine::Color::Rgba8(169, 175, 187) : engine::Color::Rgba8(79, 184, 62),
                       engine::Color::Rgba8(43, 36, 48), 6, 47);
  });
}

// The text ID of a language choice's caption; each language is named in its own words.
const char* ChoiceTextId(eLanguageChoice choice) {
  switch (choice) {
    case eLanguageChoice::Device: return "Option_LanguageDevice";
    case eLanguageChoice::EN: return "Option_Language_EN";
    case eLanguageChoice::ZH_TW: return "Option_Language_ZH_TW";
    case eLanguageChoice::ZH_CH: return "Option_Language_ZH_CH";
    case eLanguageChoice::JP: return "Option_Language_JP";
  }
  // Reached for a value outside the enum, for instance from stored data; it is captioned as the
  // device's language.
  return "Option_LanguageDevice";
}

eLanguageChoice NextChoice(eLanguageChoice choice) {
  const int count = int(std::size(kLanguageChoices));
  // The enum's value is used as the index, so kLanguageChoices has to list the choices in enum
  // order from 0. With five entries, value 4 gives 5 % 5 = 0 and the cycle starts again.
  return kLanguageChoices[(int(choice) + 1) % count];
}

std::string Text(const std::string& id) {
  ResourceStation& resources = ResourceStation::Instance();
  // Until the table is loaded the caption is empty; a later RefreshTexts fills it in.
  if (!resources.HasTable(LocalizationTable::kName)) return {};
  return resources.LoadedTable<LocalizationTable>()->LocalizationText(id);
}

std::string PercentText(int percent) { return std::to_string(percent) + "%"; }

}  // namespace

engine::Async<void> PopupOption::PopShow(PopupArgs) {
  PopupOption* popup = co_await UIStation::Canvas<PopupOption>();
  popup->Show();
}

void PopupOption::Awake() {
  GUIBase::Awake();
  // From here on TextRefresh holds a plain pointer to this popup, also while it is hidden, so
  // OnDestroy has to remove it.
  TextRefresh::Add(this);
}

void PopupOption::OnDestroy() { TextRefresh::Remove(this); }

void PopupOption::Start() {
  ListenTo(BGM, [this] { SwitchBGMMute(); });
  ListenTo(Sound, [this] { SwitchSoundMute(); });
  ListenTo(ReducedMotion, [this] { SwitchReducedMotion(); });
  ListenTo(LargerText, [this] { SwitchLargerText(); });
  if (SliderMusic) SliderMusic->onValueChanged = [this](float v) { MusicVolume(v); };
  if (SliderSound) SliderSound->onValueChanged = [this](float v) { SoundVolume(v); };
  if (ButtonLanguage) ButtonLanguage->AddListener([this] { NextLanguage(); });
  if (ButtonNotation) ButtonNotation->AddListener([this] { SwitchNotation(); });
  if (ButtonRateUs) ButtonRateUs->AddListener([this] { RateUs(); });
  if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
  // The board cheat is the debug mode's: it shows and wires it only with the switch on.
  if (cheatAllDifferent) DebugMode::Instance()->ConnectCloneAllDifferent(*cheatAllDifferent);
}

void PopupOption::Show() {
  GUIBase::Show();
  if (group) ShowPopupScale(*group);
  // The settings may have changed since the last showing, so the controls are read afresh each
  // time.
  RefreshTexts();
}

void PopupOption::Hide() {
  // The popup is hidden first and then leaves the queue. HasInstance covers a call made when the
  // UI station no longer exists.
  GUIBase::Hide();
  if (UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::Option);
}

void PopupOption::RefreshTexts() {
  ShowSwitches();
  // Set without notifying: showing the stored volume is no change of it.
  if (SliderMusic) SliderMusic->SetValue(float(SettingsSystem::MusicVolume()), false);
  if (SliderSound) SliderSound->SetValue(float(SettingsSystem::SoundVolume()), false);
  if (TextMusicVolume) TextMusicVolume->text = PercentText(SettingsSystem::MusicVolume());
  if (TextSoundVolume) TextSoundVolume->text = PercentText(SettingsSystem::SoundVolume());
  if (TextLanguageChoice) TextLanguageChoice->text = Text(ChoiceTextId(SettingsSystem::LanguageChoice()));
  if (TextNotationChoice)
    TextNotationChoice->text = Text(SettingsSystem::Notation() == eNotation::Scientific ? "Option_NotationScientific"
                                                                                        : "Option_NotationShort");
}

void PopupOption::ShowSwitches() {
  const bool bgmMuted = SettingsSystem::IsMuteBGM(), soundMuted = SettingsSystem::IsMuteSound();
  ShowSwitch(BGM, BGMSprites[bgmMuted ? kMuted : kOn], bgmMuted);
  ShowSwitch(Sound, SoundSprites[soundMuted ? kMuted : kOn], soundMuted);
  const bool calm = SettingsSystem::IsReducedMotion(), large = SettingsSystem::IsLargerText();
  // These two are stored as "on" flags while ShowSwitch expects "muted", hence the negation.
  ShowSwitch(ReducedMotion, calm ? "SwitchOn" : "SwitchOff", !calm);
  ShowSwitch(LargerText, large ? "SwitchOn" : "SwitchOff", !large);
}

void PopupOption::SwitchBGMMute() {
  MusicSystem* music = MusicSystem::Instance();
  // The new state is the opposite of the stored one, and ShowSwitches reads the setting again
  // afterwards, so the picture shows what was really stored.
  music->SetBGMMute(!SettingsSystem::IsMuteBGM());
  music->PlaySound(SoundName::ButtonYes);
  ShowSwitches();
}

// The click comes after the switch: switching the sound off is silent, and switching it
// on is heard.
void PopupOption::SwitchSoundMute() {
  MusicSystem* music = MusicSystem::Instance();
  music->SetSoundMute(!SettingsSystem::IsMuteSound());
  music->PlaySound(SoundName::ButtonYes);
  ShowSwitches();
}

void PopupOption::MusicVolume(float percent) {
  // The slider delivers a float and the setting is a whole percentage: 49.6 becomes 50, where a
  // plain cast would give 49.
  const int p = int(std::lround(percent));
  MusicSystem::Instance()->SetMusicVolume(p);
  // The label shows the stored value rather than p, so it agrees with the setting even if the two
  // differ.
  if (TextMusicVolume) TextMusicVolume->text = PercentText(SettingsSystem::MusicVolume());
}

void PopupOption::SoundVolume(float percent) {
  const int p = int(std::lround(percent));
  MusicSystem::Instance()->SetSoundVolume(p);
  if (TextSoundVolume) TextSoundVolume->text = PercentText(SettingsSystem::SoundVolume());
}

// The texts change as soon as the new language's table and fonts are there: the routine
// reaches only services, so nobody owns it.
void PopupOption::NextLanguage() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // The choice after the stored one is worked out at the click. No caption is changed here,
  // because the new language's texts may still have to load.
  engine::Engine::Current()->scheduler.StartDetached(
      LanguageSwitch::Choose(NextChoice(SettingsSystem::LanguageChoice())));
}

void PopupOption::SwitchNotation() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // A two-way toggle: Short goes to Scientific, and whatever else is stored goes to Short.
  SettingsSystem::SetNotation(SettingsSystem::Notation() == eNotation::Short ? eNotation::Scientific
                                                                             : eNotation::Short);
  // Amounts elsewhere are written in the old notation too, so all registered listeners are told;
  // this popup is one of them and updates its own caption that way.
  TextRefresh::All();
}

void PopupOption::SwitchReducedMotion() {
  SettingsSystem::SetIsReducedMotion(!SettingsSystem::IsReducedMotion());
  // Birds already on the track are told of the change one by one, so they need not be created anew
  // to follow it. Without a track there is nobody to tell.
  if (BirdFlyGroup* track = GameSystem::Track())
    for (BirdFly* runner : track->BirdFlies) runner->MotionChanged();
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  ShowSwitches();
}

void PopupOption::SwitchLargerText() {
  SettingsSystem::SetIsLargerText(!SettingsSystem::IsLargerText());
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  ShowSwitches();
}

// Only the way to the store page: unlike the rating prompt's answer, it does not count as
// having rated, so the prompt still comes at its milestones.
void PopupOption::RateUs() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  OpenStorePage();
}

void PopupOption::Close() {
  // The click belongs to the button, not to Hide, so code that hides the popup directly does so
  // without this sound.
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

}  // namespace game
