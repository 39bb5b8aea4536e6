/*
 * Moves a whole game between devices as text: it shows and copies the running game's save code,
 * and reads a pasted one back. A pasted code is first read into data of its own, and pasted_ holds
 * that while the preview asks the player to confirm. Replace hands it to the save system and
 * restarts the game; Cancel, Close and a new Show drop it. The code group and the preview group
 * take turns on the panel, and Say writes the message under them at each step.
 */
#include "game/ui/popups/PopupSaveCode.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/audio/MusicSystem.h"
#include "game/core/BigFloat.h"
#include "game/core/Common.h"
#include "game/localization/LabelLocalization.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SaveSummary.h"
#include "game/tables/BirdTable.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"

namespace game {
namespace {

// The table's text in the run's language; the id itself when the table is not read yet.
std::string Text(const std::string& id) {
  const ResourceStation& resources = ResourceStation::Instance();
  if (!resources.HasTable(LocalizationTable::kName)) return id;
  return resources.LoadedTable<LocalizationTable>()->LocalizationText(id);
}

// No bird gives a dash. A missing table or an empty name gives the id, so the preview has
// something to show in its place.
std::string BirdName(const std::string& id) {
  if (id.empty()) return "-";
  const ResourceStation& resources = ResourceStation::Instance();
  if (!resources.HasTable(BirdTable::kName)) return id;
  const std::string name = Text(resources.LoadedTable<BirdTable>()->LocalName(id));
  return name.empty() ? id : name;
}

// "2026-12-23 08:00", in the local time the save was read in.
std::string WhenText(const engine::DateTime& t) {
  const engine::CivilTime c = t.Local();
  char text[32];
  // A four-digit year makes 16 letters, well inside the buffer, and snprintf would cut a longer
  // text rather than run past the end.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", c.year, c.month, c.day, c.hour, c.minute);
  return text;
}

engine::Image* Box(engine::SceneObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size) {
  engine::SceneObject* o = popup_kit::Ui(parent, name, {0.5f, 0.5f}, pos, size);
  auto* image = o->AddComponent<engine::Image>();
  image->sprite = Prop("PanelInner", [] {
    return StandInDisc(96, engine::Color::Rgba8(255, 255, 255), engine::Color::Rgba8(43, 36, 48), 4, 30);
  });
  // Only a picture with a border can be sliced, which keeps its corners from stretching with the
  // box.
  if (image->sprite && image->sprite->HasBorder()) image->type = engine::Image::Type::Sliced;
  image->raycastTarget = false;
  return image;
}

engine::Async<void> OpenFromOptions() { co_await PopupSaveCode::Open(); }

}  // namespace

engine::Async<void> PopupSaveCode::Open() {
  PopupSaveCode* popup = co_await UIStation::Canvas<PopupSaveCode>();
  popup->Show();
}

void PopupSaveCode::Start() {
  if (ButtonCopy) ButtonCopy->AddListener([this] { Copy(); });
  if (ButtonPaste) ButtonPaste->AddListener([this] { Paste(); });
  if (ButtonReplace) ButtonReplace->AddListener([this] { Replace(); });
  if (ButtonCancel) ButtonCancel->AddListener([this] { Cancel(); });
  if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
}

void PopupSaveCode::Show() {
  GUIBase::Show();
  // A save pasted at an earlier showing must not be waiting for Replace, so each show starts on
  // the code side with nothing held.
  pasted_.reset();
  ShowPreview(false);
  ShowCode(PlayerDataSystem::Instance().ExportCode());
  Say("SaveCode_Intro");
  if (group) ShowPopupScale(*group);
}

void PopupSaveCode::EscapeDo() {
  // The back key goes one step at a time: from the preview to the code, and from there out of the
  // popup.
  if (pasted_)
    Cancel();
  else
    Close();
}

void PopupSaveCode::Copy() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // Exported again, since the game may have changed since the popup opened. The box is rewritten
  // too, so that it matches what goes on the clipboard.
  const std::string code = PlayerDataSystem::Instance().ExportCode();
  ShowCode(code);
  std::string error;
  if (engine::Engine::Current()->Clipboard().SetText(code, error)) {
    Say("SaveCode_Copied");
  } else {
    engine::Log::Error("the save code could not be put on the clipboard: " + error);
    Say("SaveCode_NoClipboard");
  }
}

void PopupSaveCode::Paste() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  std::string error;
  const std::optional<std::string> text = engine::Engine::Current()->Clipboard().GetText(error);
  if (!text) {
    engine::Log::Error("the clipboard could not be read: " + error);
    Say("SaveCode_NoClipboard");
    return;
  }
  // Read fills this separate data, so a refused code leaves the running game as it was. Nor is
  // there an older paste to clear on that path: the paste button is hidden whenever the preview is
  // up.
  PlayerData data = PlayerDataSystem::Instance().Store().NewData();
  const SaveCodeRead read = SaveCode::Read(*text, Common::Now().OffsetSeconds(), data);
  if (!read.Ok()) {
    engine::Log::Info(std::string("a pasted save code was refused: ") + SaveCode::FaultText(read.fault) + " (" +
                      read.detail + ")");
    Say(FaultTextId(read.fault));
    return;
  }
  const SaveSummary s = SaveSummary::Of(data);
  // The order of the values, level, money, bird and time, has to agree with the places in the text
  // of every language.
  if (TextPreview)
    TextPreview->text = engine::Format(Text("SaveCode_Preview"), s.level, Common::BigNumberString(BigFloat(s.money)),
                                       BirdName(s.maxBird), WhenText(s.savedAt));
  // Moved only after the summary was taken from it. From here on pasted_ is set, which lets
  // Replace act and makes the back key cancel.
  pasted_ = std::move(data);
  ShowPreview(true);
  Say("SaveCode_Question");
}

void PopupSaveCode::Replace() {
  if (!pasted_) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  std::string kept, error;
  // On success kept names where the replaced game is stored, and it goes to the log. On failure
  // the pasted save is dropped and the code side comes back, so another try begins with a new
  // paste.
  if (!PlayerDataSystem::Instance().Replace(*pasted_, kept, error)) {
    engine::Log::Error("the pasted save was not taken in: " + error);
    pasted_.reset();
    ShowPreview(false);
    Say("SaveCode_NotReplaced");
    return;
  }
  engine::Log::Info("a pasted save replaced the game; the one it replaced is kept in " + kept);
  Say("SaveCode_Replaced");
  // The board on screen is the old game's: the game starts again from the new save.
  engine::Engine::Current()->lifecycle.RequestRestart();
}

void PopupSaveCode::Cancel() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  pasted_.reset();
  ShowPreview(false);
  Say("SaveCode_Kept");
}

void PopupSaveCode::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  pasted_.reset();
  Hide();
}

// A code has no spaces to break at: it is shown in lines of its own.
void PopupSaveCode::ShowCode(const std::string& code) {
  if (!TextCode) return;
  std::string shown;
  // With lines of 10 letters and room for 3, say, a code of 35 letters would show as three full
  // lines and then the dots. The shortening is for the screen alone: Copy passes the whole code to
  // the clipboard.
  for (size_t i = 0; i < code.size() && i < kShownLines * kLineLetters; i += kLineLetters)
    shown += (shown.empty() ? "" : "\n") + code.substr(i, kLineLetters);
  if (code.size() > kShownLines * kLineLetters) shown += "...";
  TextCode->text = shown;
}

void PopupSaveCode::ShowPreview(bool shown) {
  // The two calls take opposite values, so the groups are never both shown or both hidden.
  if (groupCode) groupCode->SetActive(!shown);
  if (groupPreview) groupPreview->SetActive(shown);
}

void PopupSaveCode::Say(const char* textId) {
  statusId_ = textId;
  if (TextStatus) TextStatus->text = Text(textId);
}

const char* PopupSaveCode::FaultTextId(eSaveCodeFault fault) {
  // There is no default case; a value outside the list falls through to the damaged text. Paste
  // comes here only with a fault, so None is answered just for completeness.
  switch (fault) {
    case eSaveCodeFault::None: return "SaveCode_Question";
    case eSaveCodeFault::NoCode: return "SaveCode_NoCode";
    case eSaveCodeFault::Damaged: return "SaveCode_Damaged";
    case eSaveCodeFault::Newer: return "SaveCode_Newer";
    case eSaveCodeFault::TooLarge: return "SaveCode_TooLarge";
    case eSaveCodeFault::Unreadable: return "SaveCode_Unreadable";
  }
  return "SaveCode_Damaged";
}

// The panel's parts lie apart: the two groups (one shown at a time) keep to the middle,
// under the ribbon and above the message.
std::unique_ptr<engine::SceneObject> BuildPopupSaveCode() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupSaveCode");
  auto* popup = root->AddComponent<PopupSaveCode>();
  engine::SceneObject* group = kit::Panel(*root, {900, 1080});
  popup->group = group;
  kit::RibbonTitle(*group, "SaveCode_Title", 640);
  popup->ButtonClose = kit::CloseButton(*group, "ButtonClose");

  // The code in its box over the two buttons: panel heights 375 to -235.
  constexpr float kCodeY = 70;
  engine::SceneObject* code = kit::Ui(*group, "GroupCode", {0.5f, 0.5f}, {0, kCodeY}, {800, 610});
  popup->groupCode = code;
  // Places inside a group count from the group's own centre, so its height is taken off: 250 - 70
  // = 180 in the group puts the box at 250 on the panel. The group can then be shifted through the
  // constant while its parts stay put.
  Box(*code, "CodeBox", {0, 250 - kCodeY}, {780, 250});
  popup->TextCode = popup_kit::ValueText(*code, "TextCode", {0, 250 - kCodeY}, {730, 210}, 30);
  // Copy covers panel heights 95 to -55 and paste -85 to -235, with 30 between them.
  popup->ButtonCopy = kit::WideButton(*code, "ButtonCopy", "ButtonGreenWide", "IconCopy", "SaveCode_Copy",
                                      {0, 20 - kCodeY}, {640, 150});
  popup->ButtonPaste = kit::WideButton(*code, "ButtonPaste", "ButtonYellowWide", "IconPaste", "SaveCode_Paste",
                                       {0, -160 - kCodeY}, {640, 150});
  // Dark on the yellow: white would hardly stand out from it.
  if (engine::SceneObject* caption = popup->ButtonPaste->Object().Find("TextPaste"))
    caption->GetComponent<engine::Label>()->color = kit::kInk;

  // What the pasted code holds over the two answers: panel heights 375 to -205.
  constexpr float kPreviewY = 85;
  engine::SceneObject* preview = kit::Ui(*group, "GroupPreview", {0.5f, 0.5f}, {0, kPreviewY}, {800, 580});
  popup->groupPreview = preview;
  Box(*preview, "PreviewBox", {0, 200 - kPreviewY}, {780, 350});
  popup->TextPreview = popup_kit::ValueText(*preview, "TextPreview", {0, 200 - kPreviewY}, {720, 310}, 44);
  // The answers are 380 wide and centred 200 to either side, so 20 lies between them.
  popup->ButtonReplace = kit::WideButton(*preview, "ButtonReplace", "ButtonRedWide", "IconPaste", "SaveCode_Replace",
                                         {-200, -130 - kPreviewY}, {380, 150});
  popup->ButtonCancel = kit::WideButton(*preview, "ButtonCancel", "ButtonGreenWide", "IconPlay", "SaveCode_Cancel",
                                        {200, -130 - kPreviewY}, {380, 150});
  preview->SetActive(false);

  // Outside both groups, so a message stays readable whichever is shown. It covers -275 to -445,
  // 40 below the lowest button.
  popup->TextStatus = popup_kit::ValueText(*group, "TextStatus", {0, -360}, {780, 170}, 40);
  return root;
}

engine::Button* SaveCodeButton(engine::SceneObject& panel, engine::Vec2 pos) {
  engine::Button* button = popup_kit::WideButton(panel, "ButtonSaveCode", "ButtonGreenWide", "IconSaveCode",
                                                 "Option_SaveCode", pos, {540, 140});
  // The listener captures nothing, so it does not depend on the panel that holds the button.
  // Opening waits for the popup's canvas, which a plain listener cannot do, so the scheduler runs
  // it as a task of its own.
  button->AddListener([] {
    MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
    engine::Engine::Current()->scheduler.StartDetached(OpenFromOptions());
  });
  return button;
}

}  // namespace game
