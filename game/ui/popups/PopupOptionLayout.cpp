// The options popup's template: the panel with its title and close button, a list of
// rows that scrolls when the screen is too short for them all, and the rate button under
// it. Every row is a strip with a caption on the left and its control on the right.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "game/localization/LabelLocalization.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/PopupOption.h"
#include "game/ui/popups/PopupSaveCode.h"

namespace game {
namespace {

namespace kit = popup_kit;
using engine::Color;
using engine::Vec2;

constexpr float kPanelWidth = 880, kPanelHeight = 1400;
constexpr float kRowWidth = 780, kRowGap = 16;
constexpr float kTallRow = 240, kRow = 170;  // a row with a slider, and one without
constexpr float kListHeight = 1030;          // the list's window onto its rows

engine::Image* SlicedPicture(engine::SceneObject& o, const char* picture, Color standIn) {
  auto* image = o.AddComponent<engine::Image>();
  image->sprite = Prop(picture, [standIn] { return StandInDisc(96, standIn, Color::Rgba8(43, 36, 48), 4, 30); });
  if (image->sprite && image->sprite->HasBorder()) image->type = engine::Image::Type::Sliced;
  return image;
}

// Rows are stacked down from the content's top edge.
struct RowStack {
  engine::SceneObject& content;
  float top = 0;
  engine::SceneObject* Add(const char* name, float height, bool strip = true) {
    engine::SceneObject* row = kit::Ui(content, name, {0.5f, 1}, {0, -top - height / 2}, {kRowWidth, height});
    top += height + kRowGap;
    if (strip) SlicedPicture(*row, "PanelInner", Color::Rgba8(255, 255, 255))->raycastTarget = false;
    return row;
  }
};

engine::Label* Caption(engine::SceneObject& row, const char* name, const char* textId, float y) {
  engine::Label* caption = kit::Text(row, name, textId, {-150, y}, {400, 100}, 54);
  caption->style.align = engine::TextAlign::Left;
  return caption;
}

// Beside a small switch the caption has more of the row.
engine::Label* WideCaption(engine::SceneObject& row, const char* name, const char* textId) {
  engine::Label* caption = Caption(row, name, textId, 4);
  auto* rect = caption->Object().GetComponent<engine::RectTransform>();
  rect->sizeDelta = {500, 100};
  rect->anchoredPosition = {-100, 4};
  return caption;
}

// A switch picture that takes taps, at the row's right.
engine::Image* SwitchAt(engine::SceneObject& row, const char* name, const char* picture, float y, Vec2 size) {
  engine::SceneObject* knob = kit::Ui(row, name, {0.5f, 0.5f}, {kRowWidth / 2 - 40 - size.x / 2, y}, size);
  auto* image = knob->AddComponent<engine::Image>();
  image->sprite =
      Prop(picture, [] { return StandInDisc(96, Color::Rgba8(79, 184, 62), Color::Rgba8(43, 36, 48), 6, 47); });
  image->preserveAspect = true;
  knob->AddComponent<engine::Button>();
  return image;
}

// The groove, the green fill up to the value and the knob, 0 to 100 in whole steps.
engine::Slider* VolumeSlider(engine::SceneObject& row, const char* name, float y) {
  engine::SceneObject* o = kit::Ui(row, name, {0.5f, 0.5f}, {-95, y}, {500, 56});
  SlicedPicture(*o, "SliderTrack", Color::Rgba8(169, 175, 187));
  auto* slider = o->AddComponent<engine::Slider>();
  slider->minValue = 0;
  slider->maxValue = 100;
  slider->wholeNumbers = true;
  engine::SceneObject* fill = kit::Ui(*o, "Fill", {0, 0}, {}, {});
  SlicedPicture(*fill, "SliderFill", Color::Rgba8(79, 184, 62))->raycastTarget = false;
  slider->fillRect = fill->GetComponent<engine::RectTransform>();
  engine::SceneObject* knob = kit::Ui(*o, "Knob", {0, 0.5f}, {}, {96, 40});
  // At either end half the knob stands past the groove: the whole knob takes the finger,
  // or a press on that half would drag the list instead.
  kit::Picture(*knob, "Look", "SliderKnob", {}, {96, 96})->raycastTarget = true;
  slider->handleRect = knob->GetComponent<engine::RectTransform>();
  return slider;
}

// A pill button at the row's right whose caption the popup writes.
engine::Button* ChoiceButton(engine::SceneObject& row, const char* name, const char* captionName,
                             engine::Label*& caption) {
  engine::SceneObject* o = kit::Ui(row, name, {0.5f, 0.5f}, {kRowWidth / 2 - 30 - 170, 0}, {340, 120});
  SlicedPicture(*o, "ButtonYellowWide", Color::Rgba8(255, 195, 59));
  auto* button = o->AddComponent<engine::Button>();
  caption = kit::ValueText(*o, captionName, {0, 6}, {300, 84}, 42, kit::kInk);
  return button;
}

void SoundRows(PopupOption& popup, RowStack& rows) {
  engine::SceneObject* music = rows.Add("RowMusic", kTallRow);
  Caption(*music, "TextMusic", "Option_Music", 50);
  popup.BGM = SwitchAt(*music, "BGM", "SwitchMusicOn", 50, {200, 104});
  popup.SliderMusic = VolumeSlider(*music, "SliderMusic", -62);
  popup.TextMusicVolume = kit::ValueText(*music, "TextMusicVolume", {300, -62}, {130, 70}, 44, kit::kInk);
  engine::SceneObject* sound = rows.Add("RowSound", kTallRow);
  Caption(*sound, "TextSound", "Option_Sound", 50);
  popup.Sound = SwitchAt(*sound, "Sound", "SwitchSoundOn", 50, {200, 104});
  popup.SliderSound = VolumeSlider(*sound, "SliderSound", -62);
  popup.TextSoundVolume = kit::ValueText(*sound, "TextSoundVolume", {300, -62}, {130, 70}, 44, kit::kInk);
}

void DisplayRows(PopupOption& popup, RowStack& rows) {
  engine::SceneObject* language = rows.Add("RowLanguage", kRow);
  engine::Label* caption = Caption(*language, "TextLanguage", "Option_Language", 4);
  caption->Object().GetComponent<engine::RectTransform>()->sizeDelta = {330, 100};
  caption->Object().GetComponent<engine::RectTransform>()->anchoredPosition = {-185, 4};
  popup.ButtonLanguage = ChoiceButton(*language, "ButtonLanguage", "TextLanguageChoice", popup.TextLanguageChoice);
  engine::SceneObject* notation = rows.Add("RowNotation", kRow);
  caption = Caption(*notation, "TextNotation", "Option_Notation", 4);
  caption->Object().GetComponent<engine::RectTransform>()->sizeDelta = {330, 100};
  caption->Object().GetComponent<engine::RectTransform>()->anchoredPosition = {-185, 4};
  popup.ButtonNotation = ChoiceButton(*notation, "ButtonNotation", "TextNotationChoice", popup.TextNotationChoice);
  engine::SceneObject* motion = rows.Add("RowMotion", kRow);
  WideCaption(*motion, "TextReducedMotion", "Option_ReducedMotion");
  popup.ReducedMotion = SwitchAt(*motion, "ReducedMotion", "SwitchOff", 0, {180, 92});
  engine::SceneObject* text = rows.Add("RowText", kRow);
  WideCaption(*text, "TextLargerText", "Option_LargerText");
  popup.LargerText = SwitchAt(*text, "LargerText", "SwitchOff", 0, {180, 92});
}

// A developer's round button in the panel's top left corner, across from the close
// button: a full board on it says what it does.
engine::Button* CheatButton(engine::SceneObject& panel) {
  engine::SceneObject* o = kit::Ui(panel, "CloneAllDifferent", {0, 1}, {22, -22}, {120, 120});
  auto* image = o->AddComponent<engine::Image>();
  image->sprite =
      Prop("ButtonGrey", [] { return StandInDisc(96, Color::Rgba8(154, 163, 181), Color::Rgba8(43, 36, 48), 6, 47); });
  auto* button = o->AddComponent<engine::Button>();
  kit::Picture(*o, "Icon", "IconBoardFull", {0, 4}, {84, 84});
  // Hidden until the debug mode shows it, so a player's options never flash it.
  o->SetActive(false);
  return button;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildPopupOption() {
  auto root = kit::Root("PopupOption");
  auto* popup = root->AddComponent<PopupOption>();
  engine::SceneObject* group = kit::Panel(*root, {kPanelWidth, kPanelHeight});
  popup->group = group;
  kit::RibbonTitle(*group, "Option_Title", 640);
  popup->ButtonClose = kit::CloseButton(*group, "ButtonClose");

  engine::SceneObject* list =
      kit::Ui(*group, "ScrollView", {0.5f, 1}, {0, -140 - kListHeight / 2}, {kPanelWidth - 40, kListHeight});
  // Catches drags between the rows (a plain colour, nearly clear).
  list->AddComponent<engine::Image>()->color = Color::Rgba8(210, 190, 160, 40);
  popup->scroll = list->AddComponent<engine::ScrollList>();
  engine::SceneObject* content = list->CreateChild("Content");
  auto* contentRect = content->AddComponent<engine::RectTransform>();
  contentRect->anchorMin = {0, 1};
  contentRect->anchorMax = {1, 1};
  contentRect->pivot = {0.5f, 1};
  popup->scroll->content = contentRect;
  RowStack rows{*content, kRowGap};
  SoundRows(*popup, rows);
  DisplayRows(*popup, rows);
  // The save code's button: the list's last row, a place without a strip.
  SaveCodeButton(*rows.Add("RowSaveCode", kRow, false), {0, 0});
  contentRect->sizeDelta = {0, rows.top};

  popup->ButtonRateUs = kit::WideButton(*group, "ButtonRateUs", "ButtonYellowWide", "IconRateUs", "Option_RateUs",
                                        {0, -kPanelHeight / 2 + 115}, {540, 150});
  // Dark on the yellow: white would hardly stand out from it.
  if (engine::SceneObject* caption = popup->ButtonRateUs->Object().Find("TextRateUs"))
    caption->GetComponent<engine::Label>()->color = kit::kInk;
  popup->cheatAllDifferent = CheatButton(*group);
  return root;
}

}  // namespace game
