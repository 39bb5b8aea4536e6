#pragma once
// The save as a code to carry to another device: "Copy save code" puts the code of the
// current save on the clipboard and shows it; "Paste save code" reads the clipboard,
// checks the code and shows what its save holds (level, money, highest bird, when it was
// left), then asks before replacing the game. The replaced save is kept under recovered/
// and the game starts again from the new one. A code that cannot be taken in says why,
// and nothing changes. Opened directly over the settings.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/sched/Async.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveCode.h"
#include "game/ui/GUIBase.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class PopupSaveCode : public GUIBase {
 public:
  // The code shown in the box: its beginning, enough to tell two codes apart at a glance.
  static constexpr size_t kShownLines = 4, kLineLetters = 32;
  engine::SceneObject* group = nullptr;
  engine::SceneObject* groupCode = nullptr;     // the code and the two buttons
  engine::SceneObject* groupPreview = nullptr;  // what a pasted code holds, and the question
  engine::Label* TextCode = nullptr;
  engine::Label* TextPreview = nullptr;
  engine::Label* TextStatus = nullptr;
  engine::Button* ButtonCopy = nullptr;
  engine::Button* ButtonPaste = nullptr;
  engine::Button* ButtonReplace = nullptr;
  engine::Button* ButtonCancel = nullptr;
  engine::Button* ButtonClose = nullptr;

  static engine::Async<void> Open();
  void Show() override;
  // The back key: a question open is answered "no"; else the popup closes.
  void EscapeDo() override;

  void Copy();
  void Paste();
  void Replace();
  void Cancel();
  // The text id of the last message (empty when none): what tests read.
  const std::string& StatusId() const { return statusId_; }

 protected:
  void Start() override;

 private:
  void Close();
  void ShowCode(const std::string& code);
  void ShowPreview(bool shown);
  void Say(const char* textId);
  static const char* FaultTextId(eSaveCodeFault fault);

  std::optional<PlayerData> pasted_;
  std::string statusId_;
};

std::unique_ptr<engine::SceneObject> BuildPopupSaveCode();
// The settings' way into the save code: a wide button on the panel at pos.
engine::Button* SaveCodeButton(engine::SceneObject& panel, engine::Vec2 pos);

}  // namespace game
