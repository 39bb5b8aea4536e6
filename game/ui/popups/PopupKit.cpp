#include "game/ui/popups/PopupKit.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LabelLocalization.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"

namespace game::popup_kit {

using engine::Color;
using engine::Vec2;

namespace {

// A rounded block of colour for a picture the generator has not drawn.
std::shared_ptr<const engine::Sprite> StandIn(Color fill, int size = 96) {
  return StandInDisc(size, fill, Color::Rgba8(43, 36, 48), 6, float(size) / 2 - 1);
}

// Only a sprite with a border is sliced, so its corners keep their shape at any size; one without
// keeps the image's default type.
engine::Image* Sliced(engine::SceneObject& o, const char* picture, Color standIn) {
  auto* image = o.AddComponent<engine::Image>();
  image->sprite = Prop(picture, [standIn] { return StandIn(standIn); });
  if (image->sprite && image->sprite->HasBorder()) image->type = engine::Image::Type::Sliced;
  return image;
}

// "ButtonQuit" -> "TextQuit": the caption's name follows its button's.
std::string CaptionName(std::string_view button) {
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. A name without the prefix is kept whole: "Quit" gives "TextQuit" as well.
  constexpr std::string_view prefix = "Button";
  return "Text" + std::string(button.substr(button.rfind(prefix, 0) == 0 ? prefix.size() : 0));
}

}  // namespace

engine::SceneObject* Ui(engine::SceneObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
  engine::SceneObject* o = parent.CreateChild(name);
  o->AddComponent<engine::RectTransform>()->Place(anchor, pos, size);
  return o;
}

std::unique_ptr<engine::SceneObject> Root(const char* name, Color dim) {
  auto root = std::make_unique<engine::SceneObject>(name);
  root->AddComponent<engine::RectTransform>()->Stretch();
  // No sprite: a plain colour over the whole screen, and the target of every press on it.
  root->AddComponent<engine::Image>()->color = dim;
  return root;
}

engine::SceneObject* Panel(engine::SceneObject& root, Vec2 size) {
  engine::SceneObject* group = Ui(root, "Group", {0.5f, 0.5f}, {0, 0}, size);
  Sliced(*group, "Panel", Color::Rgba8(255, 244, 224));
  return group;
}

engine::Label* RibbonTitle(engine::SceneObject& panel, const char* textId, float width) {
  // The panel must already have a RectTransform. Its sizeDelta is the real size only because Panel
  // anchors it to a single point; on a stretched object it would be a difference to the parent's
  // size.
  const Vec2 size = panel.GetComponent<engine::RectTransform>()->sizeDelta;
  // The ribbon takes at most 86% of the panel. On a panel 960 wide that is about 825, so a width
  // of 640 stays 640; on one 800 wide the default 760 is cut to 688.
  width = std::min(size.x * 0.86f, width);
  engine::SceneObject* ribbon = Ui(panel, "Ribbon", {0.5f, 1}, {0, 6}, {width, 200});
  auto* image = ribbon->AddComponent<engine::Image>();
  image->sprite = Prop("Ribbon", [] { return StandIn(Color::Rgba8(232, 70, 90)); });
  image->raycastTarget = false;
  // The title stays on the ribbon's raised middle, clear of its folded ends.
  return Text(*ribbon, "TextTitle", textId, {0, 22}, {width - 170, 110}, 56, Color::White());
}

engine::Label* Text(engine::SceneObject& parent, const char* name, const char* textId, Vec2 pos, Vec2 size,
                    float fontSize, Color color) {
  engine::SceneObject* o = Ui(parent, name, {0.5f, 0.5f}, pos, size);
  auto* label = o->AddComponent<engine::Label>();
  label->style.size = fontSize;
  label->color = color;
  // A longer translation is drawn smaller rather than cut off.
  label->bestFit = true;
  o->AddComponent<TextLocalization>()->LocalizationID = textId;
  return label;
}

engine::Label* ValueText(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size, float fontSize,
                         Color color) {
  engine::SceneObject* o = Ui(parent, name, {0.5f, 0.5f}, pos, size);
  auto* label = o->AddComponent<engine::Label>();
  label->style.size = fontSize;
  label->color = color;
  label->bestFit = true;
  o->AddComponent<FontLocalization>();
  return label;
}

engine::Button* WideButton(engine::SceneObject& parent, const char* name, const char* picture, const char* icon,
                           const char* textId, Vec2 pos, Vec2 size) {
  engine::SceneObject* o = Ui(parent, name, {0.5f, 0.5f}, pos, size);
  Sliced(*o, picture, Color::Rgba8(92, 201, 74));
  auto* button = o->AddComponent<engine::Button>();
  // For a button of 520 by 150 the icon is 84 wide with its centre at -260 + 26 + 42 = -192. The
  // caption starts 118 from the left edge and ends 24 before the right one, which makes it 378
  // wide and centred at 47.
  const float iconSize = size.y * 0.56f;
  Picture(*o, "Icon", icon, {-size.x / 2 + 26 + iconSize / 2, 4}, {iconSize, iconSize});
  // The caption fills the rest of the button, right of the icon.
  const float textLeft = 26 + iconSize + 8, textRight = 24;
  Text(*o, CaptionName(name).c_str(), textId, {(textLeft - textRight) / 2, 6},
       {size.x - textLeft - textRight, size.y - 30}, size.y * 0.36f, Color::White());
  return button;
}

engine::Button* CloseButton(engine::SceneObject& panel, const char* name) {
  // The centre lies 22 inside the corner on both axes, so a button of 120 reaches 38 past the
  // panel's edges.
  engine::SceneObject* o = Ui(panel, name, {1, 1}, {-22, -22}, {120, 120});
  auto* image = o->AddComponent<engine::Image>();
  image->sprite = Prop("ButtonClose", [] { return StandIn(Color::Rgba8(232, 70, 90)); });
  return o->AddComponent<engine::Button>();
}

engine::Image* Picture(engine::SceneObject& parent, const char* name, const char* picture, Vec2 pos, Vec2 size) {
  return Picture(parent, name, Prop(picture, [] { return StandIn(Color::Rgba8(200, 206, 216)); }), pos, size);
}

engine::Image* Picture(engine::SceneObject& parent, const char* name, std::shared_ptr<const engine::Sprite> sprite,
                       Vec2 pos, Vec2 size) {
  engine::SceneObject* o = Ui(parent, name, {0.5f, 0.5f}, pos, size);
  auto* image = o->AddComponent<engine::Image>();
  // A null sprite is allowed and gives a grey block, so a caller can set the real picture later.
  image->sprite = sprite ? std::move(sprite) : StandIn(Color::Rgba8(200, 206, 216));
  image->preserveAspect = true;
  // Presses go to what lies behind, so an icon does not swallow the press meant for its button. A
  // caller who wants the picture itself tapped has to turn this on again.
  image->raycastTarget = false;
  return image;
}

}  // namespace game::popup_kit
