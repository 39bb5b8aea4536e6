#pragma once
// What `press` aims at: a tappable UI object (one that hears a click or a press, itself
// or through an ancestor, such as a button's icon) named by a path of names separated by
// '/'. The first name is found anywhere in the loaded scenes, each further one anywhere
// below the one before ("ElementShop_Bird1_1/ButtonBuy"). Only active objects count; of
// several matches the one drawn on top is taken (the canvas of the highest order, then
// the one drawn last).
#include <string_view>

namespace engine {
class SceneManager;
class SceneObject;
}  // namespace engine

namespace app {

engine::SceneObject* FindTappable(const engine::SceneManager& scenes, std::string_view path);

}  // namespace app
