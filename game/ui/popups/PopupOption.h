#pragma once
// The options: the music and the sound, each with its mute switch and its volume slider;
// the language (one of four, or as the device); how money is written; calmer motion;
// larger text; the way to the game's page in the app store; and in a build with the cheat
// switch on, the cheat that fills the board. The rows sit in a list that scrolls where
// the screen is too short for them all. Opened from the HUD's option button.
#include <array>
#include <memory>
#include <string>

#include "game/localization/TextRefresh.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Button;
class Image;
class Label;
class ScrollList;
class Slider;
}  // namespace engine

namespace game {

class PopupOption : public GUIBase, public ITextRefresh {
 public:
  static constexpr size_t kOn = 0, kMuted = 1;
  engine::Image* BGM = nullptr;    // the music switch: tapping it switches
  engine::Image* Sound = nullptr;  // the sound switch
  std::array<std::string, 2> BGMSprites{"SwitchMusicOn", "SwitchMusicOff"};
  std::array<std::string, 2> SoundSprites{"SwitchSoundOn", "SwitchSoundOff"};
  engine::Slider* SliderMusic = nullptr;  // percent
  engine::Slider* SliderSound = nullptr;
  engine::Label* TextMusicVolume = nullptr;  // "80%"
  engine::Label* TextSoundVolume = nullptr;
  engine::Button* ButtonLanguage = nullptr;  // steps through the choices
  engine::Label* TextLanguageChoice = nullptr;
  engine::Button* ButtonNotation = nullptr;  // the other notation
  engine::Label* TextNotationChoice = nullptr;
  engine::Image* ReducedMotion = nullptr;  // on/off switches
  engine::Image* LargerText = nullptr;
  engine::Button* ButtonRateUs = nullptr;
  engine::Button* ButtonClose = nullptr;
  engine::SceneObject* group = nullptr;
  engine::ScrollList* scroll = nullptr;
  engine::Button* cheatAllDifferent = nullptr;  // shown and wired only with the cheat switch on

  static engine::Async<void> PopShow(PopupArgs parameters);
  void Show() override;
  // Gives its queue entry back.
  void Hide() override;

  void SwitchBGMMute();
  void SwitchSoundMute();
  void NextLanguage();
  void SwitchNotation();
  void SwitchReducedMotion();
  void SwitchLargerText();
  // Every control as the settings have it, and the choices' captions in the language.
  void RefreshTexts() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RateUs();
  void Close();
  void ShowSwitches();
  void MusicVolume(float percent);
  void SoundVolume(float percent);
};

// The popup's template (in PopupOptionLayout.cpp).
std::unique_ptr<engine::SceneObject> BuildPopupOption();

}  // namespace game
