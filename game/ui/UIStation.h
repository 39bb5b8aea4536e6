#pragma once
// The popup station, on the popup canvas: it loads each popup once by its eUI (a template
// of the UI bundle), keeps it, tells whether it is open, closes the top one on the back
// key, and owns the popup queue. Code of any tier opens a queued popup by its value and
// arguments (Queue); the popups register their classes and open actions at start-up
// (aUIAttribute), so nothing below them includes a popup's header.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/sched/Promise.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IDpiObserver.h"
#include "game/core/SingletonMono.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"
#include "game/ui/aUIAttribute.h"

namespace engine {
class Canvas;
}

namespace game {

class UIStation : public SingletonMono<UIStation>, public IDpiObserver {
 public:
  std::map<eUI, GUIBase*> collection;  // every popup loaded so far; never removed
  engine::RectTransform* enableCanvas = nullptr;
  engine::RectTransform* disableCanvas = nullptr;  // the child "Disable"
  engine::Canvas* canvasScaler = nullptr;
  std::string AppVertion;
  std::unique_ptr<UiLineUp> uiLineUp;

  // The popup of class T: from the collection, or loaded by its template name.
  template <class T>
  static engine::Async<T*> Canvas();
  // A new instance of the template fileName under the popup canvas, and its T.
  template <class T>
  static engine::Async<T*> Load(std::string fileName);

  static bool IsExist(eUI ui);
  static bool IsOpen(eUI ui);
  // Closes the popup when it is open; otherwise only drops its queue entry.
  static void Hide(eUI ui);
  void AddToLine(eUI ui, UiLineUp::Entry entry);
  void RemoveAction(eUI ui);
  // The back key: the popup shown last of the open ones handles it. False when none is
  // open (the game then asks whether to quit).
  bool EscapeDo();
  // The popup canvas takes the screen shape's reference resolution.
  void UpdateDPI(const DpiValue& dpiValue) override;

  // Queues the popup of that value with its registered open action.
  static void Queue(eUI ui, PopupArgs args = {});

  // The open popups, bottom to top.
  std::vector<GUIBase*> OpenPopups() const;
  static bool AnyOpen();

  // The component T of the object at path below root; logged and nullptr when either
  // is missing.
  template <class T>
  static T* Find(const engine::SceneObject* root, std::string_view path);
  template <class T>
  static T* Find(const engine::RectTransform* root, std::string_view path);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class T>
  static T* FindBelow(const engine::SceneObject& root, std::string_view path);
  static engine::Async<engine::SceneObject*> Instantiate(std::string fileName);
  void Keep(eUI ui, GUIBase& popup);
  std::vector<GUIBase*> scratch_;
};

template <class T>
engine::Async<T*> UIStation::Canvas() {
  const eUI ui = aUIAttribute::FindByClass(typeid(T));
  if (UIStation* station = HasInstance() ? Instance() : nullptr; station && ui != eUI::None)
    if (auto it = station->collection.find(ui); it != station->collection.end()) co_return static_cast<T*>(it->second);
  const std::string fileName = aUIAttribute::GetFileName(ui);
  if (fileName.empty())
    co_await engine::Fail{"popup " + ShortTypeName(typeid(T)) + " has no template name: no eUI value names its class"};
  T* popup = co_await Load<T>(fileName);
  UIStation* station = Instance();
  // Two requests in one frame may both have loaded it: the first one stays.
  if (auto it = station->collection.find(ui); it != station->collection.end()) {
    if (auto* scenes = engine::SceneManager::Current()) scenes->Destroy(popup->Object());
    co_return static_cast<T*>(it->second);
  }
  station->Keep(ui, *popup);
  co_return popup;
}

template <class T>
engine::Async<T*> UIStation::Load(std::string fileName) {
  engine::SceneObject* o = co_await Instantiate(fileName);
  T* popup = o->GetComponent<T>();
  if (!popup) {
    engine::SceneManager::Current()->Destroy(*o);
    co_await engine::Fail{"popup template '" + fileName + "' has no " + ShortTypeName(typeid(T))};
  }
  co_return popup;
}

template <class T>
T* UIStation::FindBelow(const engine::SceneObject& root, std::string_view path) {
  const engine::SceneObject* child = root.Find(path);
  T* found = child ? child->GetComponent<T>() : nullptr;
  if (!found) engine::Log::Error(std::string(path) + " is null");
  return found;
}

template <class T>
T* UIStation::Find(const engine::SceneObject* root, std::string_view path) {
  if (!root) {
    engine::Log::Error("Find<" + ShortTypeName(typeid(T)) + "> root is null");
    return nullptr;
  }
  return FindBelow<T>(*root, path);
}

template <class T>
T* UIStation::Find(const engine::RectTransform* root, std::string_view path) {
  if (!root) {
    engine::Log::Error("Find<" + ShortTypeName(typeid(T)) + "> rect is null");
    return nullptr;
  }
  return FindBelow<T>(root->Object(), path);
}

}  // namespace game
