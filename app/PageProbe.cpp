#include "app/PageProbe.h"

#include <nlohmann/json.hpp>

#include <string>

#include "app/GameDump.h"
#include "app/PopupDump.h"
#include "app/harness/UiTarget.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#define FEATHERLOOP_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define FEATHERLOOP_EXPORT
#endif

namespace app {
namespace {

engine::Engine* watched = nullptr;
std::string answer;

const char* Answer(const nlohmann::json& j) {
  answer = j.dump();
  return answer.c_str();
}

}  // namespace

void PageProbe::Watch(engine::Engine* engine) { watched = engine; }

}  // namespace app

extern "C" {

// The state dump's play and popup parts: money, level, places, tips, popups and the rest.
FEATHERLOOP_EXPORT const char* featherloop_state() {
  nlohmann::json out = nlohmann::json::object();
  if (app::watched) {
    app::DumpPlay(out);
    app::DumpPopups(out);
    out["paused"] = app::watched->lifecycle.IsPaused();
  }
  return app::Answer(out);
}

// Where to touch: "ui:NAME[/NAME…]" (a tappable UI object), or "place:I", "track",
// "sell", "runner:I", "bonus"; {"x":…, "y":…} in canvas pixels, or null.
FEATHERLOOP_EXPORT const char* featherloop_locate(const char* what) {
  if (!app::watched) return app::Answer(nullptr);
  engine::Engine& e = *app::watched;
  const std::string w = what ? what : "";
  engine::Vec2 p;
  if (w.rfind("ui:", 0) == 0) {
    engine::SceneObject* o = app::FindTappable(e.scenes, w.substr(3));
    const auto* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return app::Answer(nullptr);
    p = rt->ScreenCenter();
  } else {
    const size_t colon = w.find(':');
    const int index = colon == std::string::npos ? 0 : std::atoi(w.c_str() + colon + 1);
    const auto world = app::PlayTarget(w.substr(0, colon), index);
    engine::Camera* cam = e.render.MainCamera();
    if (!world || !cam) return app::Answer(nullptr);
    p = cam->WorldToScreen(*world, e.render.ScreenSize());
  }
  return app::Answer({{"x", p.x}, {"y", p.y}});
}
}
