/*
 * Manages the popup canvas: it loads popups onto it, maps each kind to its popup and passes
 * waiting ones to the line. Awake finds the canvas and the holder and creates the line, so it has
 * to run before Keep or AddToLine. IsExist, IsOpen and Hide go by the map that Keep fills, while
 * EscapeDo, OpenPopups and AnyOpen walk the scene's objects.
 */
#include "game/ui/UIStation.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/ui/DpiSystem.h"

namespace game {

void UIStation::Awake() {
  enableCanvas = Object().GetComponent<engine::RectTransform>();
  canvasScaler = Object().GetComponent<engine::Canvas>();
  if (engine::SceneObject* holder = Object().Find("Disable"))
    disableCanvas = holder->GetComponent<engine::RectTransform>();
  // A missing holder is only logged; Keep then passes a null holder to the popups.
  if (!disableCanvas) engine::Log::Error("the popup canvas has no holder \"Disable\" for closed popups");
  uiLineUp = std::make_unique<UiLineUp>();
  DpiSystem::Instance().Register(this);
}

void UIStation::OnDestroy() {
  // DpiSystem may be gone before the station, so it is asked for only if it still exists.
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
  SingletonMono::OnDestroy();
}

engine::Async<engine::SceneObject*> UIStation::Instantiate(std::string fileName) {
  // The template first (it may have to be read), then the station as it is by then: no
  // pointer into the scene is held across the wait.
  co_await ResourceStation::Instance().LoadTemplate(eBundle::UI, fileName);
  UIStation* station = Instance();
  if (!station || !station->enableCanvas) co_await engine::Fail{"there is no popup canvas to open " + fileName + " on"};
  co_return co_await ResourceStation::Instance().LoadSceneObject(eBundle::UI, fileName,
                                                                 &station->enableCanvas->Object());
}

// The map stores a plain pointer and does not own the popup. A second popup of the same kind
// replaces the first one's entry.
void UIStation::Keep(eUI ui, GUIBase& popup) {
  popup.ui = ui;
  popup.SetAbleCanvas(enableCanvas, disableCanvas);
  collection[ui] = &popup;
}

bool UIStation::IsExist(eUI ui) { return HasInstance() && Instance()->collection.count(ui) > 0; }

bool UIStation::IsOpen(eUI ui) {
  // `at` throws for a kind that is not in the map, so this test has to come first.
  if (!IsExist(ui)) return false;
  return Instance()->collection.at(ui)->IsOpen();
}

// A popup that is not open may still be waiting in the line; it is taken out there so that it does
// not turn up later.
void UIStation::Hide(eUI ui) {
  if (!HasInstance()) return;
  if (IsOpen(ui))
    Instance()->collection.at(ui)->Hide();
  else
    Instance()->RemoveAction(ui);
}

void UIStation::AddToLine(eUI ui, UiLineUp::Entry entry) { uiLineUp->AddToLine(ui, std::move(entry)); }

void UIStation::RemoveAction(eUI ui) { uiLineUp->RemoveAction(ui); }

void UIStation::Queue(eUI ui, PopupArgs args) {
  if (UIStation* station = Instance()) station->AddToLine(ui, {aUIAttribute::GetPopShow(ui), std::move(args)});
}

bool UIStation::EscapeDo() {
  scratch_.clear();
  Object().GetComponentsInChildren<GUIBase>(scratch_, true);
  // Walks from the last popup found to the first, so of several open ones the latest in the tree
  // gets the key, and only that one. The decrement inside the test lets the unsigned index reach 0
  // without wrapping: three popups give 2, 1, 0.
  for (size_t i = scratch_.size(); i-- > 0;) {
    if (!scratch_[i]->IsOpen()) continue;
    scratch_[i]->EscapeDo();
    return true;
  }
  return false;
}

void UIStation::UpdateDPI(const DpiValue& dpiValue) {
  if (canvasScaler) canvasScaler->referenceResolution = dpiValue.Resolutions;
}

// Looks at the canvas's direct children only and keeps their order, so the popup drawn on top
// comes last.
std::vector<GUIBase*> UIStation::OpenPopups() const {
  std::vector<GUIBase*> open;
  if (!enableCanvas) return open;
  const engine::SceneObject& canvas = enableCanvas->Object();
  for (size_t i = 0; i < canvas.ChildCount(); ++i)
    if (GUIBase* popup = canvas.Child(i)->GetComponent<GUIBase>(); popup && popup->IsOpen()) open.push_back(popup);
  return open;
}

// The same test as in OpenPopups, but it stops at the first hit and builds no list.
bool UIStation::AnyOpen() {
  if (!HasInstance() || !Instance()->enableCanvas) return false;
  const engine::SceneObject& canvas = Instance()->enableCanvas->Object();
  for (size_t i = 0; i < canvas.ChildCount(); ++i)
    if (const GUIBase* popup = canvas.Child(i)->GetComponent<GUIBase>(); popup && popup->IsOpen()) return true;
  return false;
}

}  // namespace game
