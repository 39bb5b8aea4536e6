// The shop's layout: the panel with the money, the scrolling list, and the row template
// "ElementShop" (bird, unlock level, the two video offers, the price on the buy button, the
// discount tag and the lock).
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/localization/LabelLocalization.h"
#include "game/ui/Button_Stan.h"
#include "game/ui/DragScroll_Stan.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/popups/ElementShop.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/PopupShop.h"

namespace game {

namespace {

namespace kit = popup_kit;
using engine::Color;
using engine::Vec2;

// PopupShop spaces the rows by 212, so a height of 196 leaves a gap of 16 between neighbours.
// Change the two together.
constexpr Vec2 kRowSize{920, 196};
const Color kOutline = Color::Rgba8(43, 36, 48);

std::shared_ptr<const engine::Sprite> StandIn(Color fill) { return StandInDisc(96, fill, kOutline, 6, 47); }

engine::Image* SlicedImage(engine::SceneObject& o, const char* picture, Color standIn) {
  auto* image = o.AddComponent<engine::Image>();
  // The lambda copies the colour, so it does not depend on this function's parameter staying
  // alive.
  image->sprite = Prop(picture, [standIn] { return StandIn(standIn); });
  // Slicing needs a border to keep the corners in shape; a picture without one stays a simple
  // image.
  if (image->sprite && image->sprite->HasBorder()) image->type = engine::Image::Type::Sliced;
  return image;
}

// The coin of the amounts' "<sprite=0>".
std::shared_ptr<const engine::SpriteAtlas> CoinIcons() {
  auto icons = std::make_shared<engine::SpriteAtlas>("ShopIcons");
  auto coin = Prop("Coin", [] { return StandInDisc(64, Color::Rgba8(255, 200, 40), Color::Rgba8(196, 120, 10), 7); });
  // The coin must be the first sprite added, because the text asks for it by index 0, as
  // PopupShop::OnMoneyChange does. The atlas gets its own copy of the sprite.
  icons->Add(std::make_shared<engine::Sprite>(*coin));
  return icons;
}

engine::Label* PlainLabel(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size, float fontSize,
                          Color color) {
  engine::SceneObject* o = kit::Ui(parent, name, {0.5f, 0.5f}, pos, size);
  auto* label = o->AddComponent<engine::Label>();
  label->style.size = fontSize;
  label->color = color;
  // An amount must stay on one line, so it is fitted into its box instead of being wrapped.
  label->wrap = false;
  label->bestFit = true;
  return label;
}

// A pill button of the list (it keeps its pressed look while the list scrolls) with an
// icon on its left; the caption, when textId is given, from the text table.
Button_Stan* RowButton(engine::SceneObject& row, const char* name, const char* picture, const char* icon,
                       const char* textId, Vec2 pos, Vec2 size) {
  engine::SceneObject* o = kit::Ui(row, name, {0.5f, 0.5f}, pos, size);
  SlicedImage(*o, picture, Color::Rgba8(92, 201, 74));
  auto* button = o->AddComponent<Button_Stan>();
  const float iconSize = size.y * 0.5f;
  // Puts the icon's left edge 20 in from the button's. For a 190 by 132 button the icon is 66 wide
  // and its centre is at -95 + 20 + 33 = -42.
  kit::Picture(*o, "Icon", icon, {-size.x / 2 + 20 + iconSize / 2, 4}, {iconSize, iconSize});
  if (textId) {
    // The caption takes what the icon leaves. At 190 wide, left is 90 and right 18, so the box is
    // 82 wide and centred at 36, from -5 to 77. Shifting by half the difference of the margins
    // keeps both of them exact.
    const float left = 20 + iconSize + 4, right = 18;
    kit::Text(*o, "TextCaption", textId, {(left - right) / 2, 6}, {size.x - left - right, size.y - 40}, size.y * 0.34f,
              Color::White());
  }
  return button;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildElementShop() {
  auto root = std::make_unique<engine::SceneObject>("ElementShop");
  // Hung from the top middle of the list's content with no offset; PopupShop::Init sets the real
  // position once the row's index is known.
  root->AddComponent<engine::RectTransform>()->Place({0.5f, 1}, {}, kRowSize);
  SlicedImage(*root, "ListRow", Color::Rgba8(233, 246, 255));
  // Its scrollRect is left unset here, since a template belongs to no list yet; Init fills it in
  // for each row.
  root->AddComponent<DragScroll_Stan>();
  auto* row = root->AddComponent<ElementShop>();

  // The empty sprite is typed so that the call picks the overload for a sprite and not the one for
  // a picture name. The bird differs from row to row, so the layout has none to give.
  row->ImageBirdIcon =
      kit::Picture(*root, "ImageBirdIcon", std::shared_ptr<const engine::Sprite>(), {-360, 4}, {176, 176});
  engine::SceneObject* badge = kit::Ui(*root, "ImageUnlock", {0.5f, 0.5f}, {-430, -52}, {76, 76});
  auto* badgeImage = badge->AddComponent<engine::Image>();
  badgeImage->sprite = Prop("LevelBadge", [] { return StandInDisc(64, Color::Rgba8(255, 214, 90), kOutline, 5); });
  badgeImage->raycastTarget = false;
  row->TextUnlockLevel = PlainLabel(*badge, "TextUnlockLevel", {0, 2}, {60, 54}, 40, kit::kInk);

  row->ButtonFree = RowButton(*root, "ButtonFree", "ButtonYellowWide", "IconVideo", "Shop_Free", {-160, 0}, {190, 132});
  row->ButtonDiscount =
      RowButton(*root, "ButtonDiscount", "ButtonRedWide", "IconVideo", "Shop_Discount", {40, 0}, {190, 132});

  // No caption id, because the price is an amount and not a fixed text; the label for it is added
  // next.
  row->ButtonBuy = RowButton(*root, "ButtonBuy", "ButtonGreenWide", "Coin", nullptr, {320, 0}, {250, 132});
  row->TextCost = PlainLabel(row->ButtonBuy->Object(), "TextCost", {30, 6}, {160, 84}, 46, Color::White());

  engine::SceneObject* tag = kit::Ui(*root, "ImageDiscountTag", {0.5f, 0.5f}, {220, 60}, {150, 76});
  auto* tagImage = tag->AddComponent<engine::Image>();
  tagImage->sprite = Prop("TagDiscount", [] { return StandIn(Color::Rgba8(232, 70, 90)); });
  // The tag spans x 145 to 295 and so hangs over the left end of the buy button, which begins at
  // 195. Not being a press target, it lets presses there through to the button.
  tagImage->raycastTarget = false;
  kit::Text(*tag, "TextDiscountTag", "Shop_DiscountTag", {16, 2}, {100, 56}, 34, Color::White());
  row->discountTag = tag;

  // Over everything right of the bird, and the target of presses there: a locked row
  // sells nothing.
  engine::SceneObject* lock = kit::Ui(*root, "ImageLock", {0.5f, 0.5f}, {100, 0}, {700, kRowSize.y - 16});
  // Created after the buttons so that it lies above them and takes their presses; parts added
  // later would end up on top of it. An alpha of 228 out of 255 still lets them show faintly.
  lock->AddComponent<engine::Image>()->color = Color::Rgba8(74, 86, 110, 228);
  kit::Picture(*lock, "IconLock", "IconLock", {220, 0}, {112, 124});
  kit::Text(*lock, "TextLocked", "Shop_Locked", {-90, 0}, {440, 120}, 40, Color::White());
  row->lockImage = lock;
  return root;
}

std::unique_ptr<engine::SceneObject> BuildPopupShop() {
  auto root = kit::Root("PopupShop");
  auto* popup = root->AddComponent<PopupShop>();
  engine::SceneObject* group = kit::Panel(*root, {1000, 1560});
  popup->group = group;
  kit::RibbonTitle(*group, "Shop_Title", 640);

  // Hung from the panel's top while the list stands on its bottom. In the 1560 high panel the box
  // covers 1320 to 1420 and the list 40 to 1240, which leaves 80 between them.
  engine::SceneObject* moneyBox = kit::Ui(*group, "ImageMoney", {0.5f, 1}, {0, -190}, {560, 100});
  auto* boxImage = SlicedImage(*moneyBox, "PanelInner", Color::White());
  boxImage->raycastTarget = false;
  popup->TextMoney = PlainLabel(*moneyBox, "TextMoney", {0, 2}, {520, 86}, 56, kit::kInk);
  popup->TextMoney->style.sprites = CoinIcons();

  engine::SceneObject* list = kit::Ui(*group, "ScrollView", {0.5f, 0}, {0, 640}, {940, 1200});
  // Catches drags between the rows (a plain colour, nearly clear).
  list->AddComponent<engine::Image>()->color = Color::Rgba8(210, 190, 160, 40);
  popup->scroll = list->AddComponent<engine::ScrollList>();
  engine::SceneObject* content = list->CreateChild("Content");
  auto* contentRect = content->AddComponent<engine::RectTransform>();
  // Anchored across the list's top edge with the pivot there too, so the content grows downwards
  // when Init sets its height, and row positions measured from the top stay right.
  contentRect->anchorMin = {0, 1};
  contentRect->anchorMax = {1, 1};
  contentRect->pivot = {0.5f, 1};
  // With stretched anchors a width of 0 means as wide as the list. The height waits for the number
  // of rows.
  contentRect->sizeDelta = {0, 0};
  popup->scroll->content = contentRect;
  // The same rect is given to both: the scroll list moves it, while the popup parents the rows to
  // it and sets its height.
  popup->content = contentRect;

  popup->ButtonX = kit::CloseButton(*group, "ButtonX");
  return root;
}

}  // namespace game
