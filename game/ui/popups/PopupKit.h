#pragma once
// The parts every popup is laid out with: the full-screen dimming backdrop that takes
// every press (so the board and the HUD under a popup cannot be touched), the panel with
// its ribbon title, texts from the text table, wide buttons with an icon and a caption,
// the round close button, and pictures. The pictures are the generated popup kit of the
// props atlas, with stand-ins drawn in code when one is missing.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

namespace popup_kit {

inline const engine::Color kInk = engine::Color::Rgba8(58, 46, 64);
inline const engine::Color kDim = engine::Color::Rgba8(10, 14, 30, 150);

// A UI object under parent: anchored at anchor of the parent, centred at pos.
engine::SceneObject* Ui(engine::SceneObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 pos,
                        engine::Vec2 size);
// A popup's root: a full-screen picture of colour dim that catches every press.
std::unique_ptr<engine::SceneObject> Root(const char* name, engine::Color dim = kDim);
// The panel "Group" in the middle of the screen (it is what scales in).
engine::SceneObject* Panel(engine::SceneObject& root, engine::Vec2 size);
// The red ribbon across the panel's top edge with the title textId on it; narrower
// (width) on a panel whose top right corner holds a close button.
engine::Label* RibbonTitle(engine::SceneObject& panel, const char* textId, float width = 760);
// A label filled from the text table.
engine::Label* Text(engine::SceneObject& parent, const char* name, const char* textId, engine::Vec2 pos,
                    engine::Vec2 size, float fontSize, engine::Color color = kInk);
// A label whose text the popup writes itself, in the language's font.
engine::Label* ValueText(engine::SceneObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                         float fontSize, engine::Color color = kInk);
// A wide pill button (picture ButtonGreenWide, ButtonRedWide …) with an icon and a caption.
engine::Button* WideButton(engine::SceneObject& parent, const char* name, const char* picture, const char* icon,
                           const char* textId, engine::Vec2 pos, engine::Vec2 size);
// The round red close button at the panel's top right corner.
engine::Button* CloseButton(engine::SceneObject& panel, const char* name);
// A picture of the props atlas (not a press target).
engine::Image* Picture(engine::SceneObject& parent, const char* name, const char* picture, engine::Vec2 pos,
                       engine::Vec2 size);
// A picture given as a sprite (of another atlas).
engine::Image* Picture(engine::SceneObject& parent, const char* name, std::shared_ptr<const engine::Sprite> sprite,
                       engine::Vec2 pos, engine::Vec2 size);

}  // namespace popup_kit

}  // namespace game
