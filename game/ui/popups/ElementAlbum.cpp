/*
 * Fills, tints and builds one card of the album. BuildElementAlbum makes the empty card and hands
 * its parts to the component; SetData then binds it to a bird, and CheckHave colours it by the
 * player's save. SetData doesn't call CheckHave, so a card given another ID keeps the old bird's
 * tint and share button until CheckHave runs. A press goes through Share to OpenShare, which waits
 * for the popup.
 */
#include "game/ui/popups/ElementAlbum.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MusicSystem.h"
#include "game/resources/AtlasStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/tables/BirdTable.h"
#include "game/ui/Button_Stan.h"
#include "game/ui/DragScroll_Stan.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/PopupShare.h"

namespace game {

namespace {
// A bird not owned yet: a dark shape that keeps its outline.
const engine::Color kUnowned = engine::Color::Rgba8(38, 34, 52);
}  // namespace

void ElementAlbum::Start() {
  if (ButtonShare) ButtonShare->AddListener([this] { Share(); });
}

void ElementAlbum::SetData(const std::string& id, const BirdTable& birds) {
  ID = id;
  Object().SetName("ElementAlbum_" + id);
  if (ImageBird) ImageBird->sprite = AtlasStation::Instance().CachedSprite(eBundle::BirdSpriteAtlas, birds.Asset(id));
  if (TextLevel) TextLevel->text = std::to_string(birds.Level(id));
}

// Read through the stage's record as it stands, as the dump does.
bool ElementAlbum::Have() const {
  // With no stage record the bird counts as not owned.
  const SceneData* scene = PlayerDataSystem::Instance().FindScene();
  return scene && std::find(scene->BirdHave.begin(), scene->BirdHave.end(), ID) != scene->BirdHave.end();
}

void ElementAlbum::CheckHave() {
  const bool have = Have();
  if (ImageBird) ImageBird->color = have ? engine::Color::White() : kUnowned;
  if (ButtonShare) ButtonShare->Object().SetActive(have);
}

void ElementAlbum::Share() {
  // Ownership is asked again here, because the button's visibility dates from the last CheckHave.
  if (!Have()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // The ID goes by value, so the routine keeps its own copy while it waits, even if SetData gives
  // the card another bird meanwhile.
  share_ = engine::Engine::Current()->scheduler.Start(OpenShare(ID));
}

engine::Async<void> ElementAlbum::OpenShare(std::string id) {
  PopupShare* share = co_await UIStation::Canvas<PopupShare>();
  share->Show(id);
}

std::unique_ptr<engine::SceneObject> BuildElementAlbum() {
  namespace kit = popup_kit;
  auto root = std::make_unique<engine::SceneObject>(ElementAlbum::kTemplate);
  auto* rect = root->AddComponent<engine::RectTransform>();
  rect->Place({0.5f, 1}, {0, 0}, {ElementAlbum::kWidth, ElementAlbum::kHeight});
  // The card takes the presses, so a drag anywhere on it scrolls the list.
  auto* card = root->AddComponent<engine::Image>();
  card->sprite = Prop("PanelInner",
                      [] { return StandInDisc(96, engine::Color::White(), engine::Color::Rgba8(43, 36, 48), 4, 30); });
  // Slicing keeps the corners at their own size when the sprite is stretched to 276 by 318;
  // without a border there is nothing to slice by, so the type stays as it was.
  if (card->sprite && card->sprite->HasBorder()) card->type = engine::Image::Type::Sliced;
  auto* row = root->AddComponent<ElementAlbum>();
  row->dragScroll = root->AddComponent<DragScroll_Stan>();
  // No sprite yet: SetData supplies it once the card has an ID.
  row->ImageBird = kit::Picture(*root, "ImageBird", std::shared_ptr<const engine::Sprite>(), {0, 22}, {230, 230});
  row->ImageBird->preserveAspect = true;
  // The level on a badge at the card's top left, as the board's places show it.
  engine::Image* badge = kit::Picture(*root, "LevelBadge", "LevelBadge", {-96, 118}, {66, 66});
  badge->color = engine::Color::Rgba8(120, 96, 200);
  engine::SceneObject* level = kit::Ui(*root, "TextLevel", {0.5f, 0.5f}, {-96, 119}, {60, 50});
  row->TextLevel = level->AddComponent<engine::Label>();
  row->TextLevel->style.size = 36;
  row->TextLevel->wrap = false;
  row->TextLevel->bestFit = true;
  row->TextLevel->color = engine::Color::White();
  engine::SceneObject* share = kit::Ui(*root, "ButtonShare", {0.5f, 0.5f}, {0, -120}, {200, 66});
  auto* shareImage = share->AddComponent<engine::Image>();
  shareImage->sprite = Prop("ButtonGreenWide", [] {
    return StandInDisc(96, engine::Color::Rgba8(92, 201, 74), engine::Color::Rgba8(43, 36, 48), 4, 30);
  });
  if (shareImage->sprite && shareImage->sprite->HasBorder()) shareImage->type = engine::Image::Type::Sliced;
  row->ButtonShare = share->AddComponent<Button_Stan>();
  kit::Picture(*share, "Icon", "IconShare", {0, 2}, {48, 48});
  return root;
}

}  // namespace game
