/*
 * Resolves a slash-separated path of object names to one tappable UI object. FindTappable splits
 * the path, collects matches for the first name under the loaded roots, then narrows them name by
 * name to descendants. What remains is filtered by IsTappable and ranked by CanvasOrder; null
 * means nothing fitted.
 */
#include "app/harness/UiTarget.h"

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

// The pieces are views into path, so its text must outlive them. An empty path still gives one
// empty name, which lets the caller use front() unchecked.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> names;
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Active objects named so below o (o itself when includeSelf), in drawing order.
void Collect(engine::SceneObject& o, std::string_view name, bool includeSelf, std::vector<engine::SceneObject*>& out) {
  // Stops at an inactive object, which leaves its whole subtree out.
  if (!o.ActiveInHierarchy()) return;
  if (includeSelf && o.Name() == name) out.push_back(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), name, true, out);
}

// The object itself needs a RectTransform, even when an ancestor holds the handler; a plain world
// sprite is therefore no target.
bool IsTappable(engine::SceneObject* o) {
  return o->GetComponent<engine::RectTransform>() &&
         (engine::EventSystem::FindHandler<engine::IPointerClickHandler>(o) ||
          engine::EventSystem::FindHandler<engine::IPointerDownHandler>(o));
}

int CanvasOrder(const engine::SceneObject& o) {
  const engine::Canvas* canvas = o.GetComponentInParent<engine::Canvas>();
  // Objects outside a canvas rank far below ordinary canvas orders.
  return canvas ? canvas->sortOrder : -1000000;
}

}  // namespace

engine::SceneObject* FindTappable(const engine::SceneManager& scenes, std::string_view path) {
  const std::vector<std::string_view> names = Split(path);
  std::vector<engine::SceneObject*> found;
  scenes.ForEachLoadedRoot([&](engine::SceneObject& root) { Collect(root, names.front(), true, found); });
  for (size_t i = 1; i < names.size() && !found.empty(); ++i) {
    std::vector<engine::SceneObject*> inner;
    // The outer object is not its own match: "A/A" needs a second A below the first.
    for (engine::SceneObject* outer : found) Collect(*outer, names[i], false, inner);
    found = std::move(inner);
  }
  engine::SceneObject* best = nullptr;
  // On equal order >= lets the later match win: with orders 0, 5, 5 the third is taken.
  for (engine::SceneObject* o : found)
    if (IsTappable(o) && (!best || CanvasOrder(*o) >= CanvasOrder(*best))) best = o;
  return best;
}

}  // namespace app
