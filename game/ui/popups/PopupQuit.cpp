/*
 * Builds the popup that asks about leaving the game and carries out its two answers: the red
 * button asks the engine to quit, the green one only hides the popup. BuildPopupQuit makes the
 * objects and fills the pointers, Start wires the buttons, and each Show picks the bird's picture
 * again before the panel scales in.
 */
#include "game/ui/popups/PopupQuit.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/MusicSystem.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/tables/BirdTable.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

void PopupQuit::Start() {
  if (ButtonQuit) ButtonQuit->AddListener([this] { Quit(); });
  if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
}

void PopupQuit::Show() {
  GUIBase::Show();
  if (ImageBird) {
    // Without the bird table, or with no highest bird stored, the picture asked for is Bird1_1,
    // the one the template starts with.
    const BirdTable* birds = ResourceStation::Instance().HasTable(BirdTable::kName)
                                 ? ResourceStation::Instance().LoadedTable<BirdTable>()
                                 : nullptr;
    const std::string top = PlayerDataSystem::Instance().GetMaxBird();
    const std::string picture = birds && !top.empty() ? birds->Asset(top) : "Bird1_1";
    // A sprite that is not in the cache leaves the picture as it was rather than blank.
    if (auto sprite = AtlasStation::Instance().CachedSprite(eBundle::BirdSpriteAtlas, picture))
      ImageBird->sprite = sprite;
  }
  if (group) ShowPopupScale(*group);
}

void PopupQuit::Quit() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  engine::Engine::Current()->lifecycle.RequestQuit();
}

void PopupQuit::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

std::unique_ptr<engine::SceneObject> BuildPopupQuit() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupQuit");
  auto* popup = root->AddComponent<PopupQuit>();
  engine::SceneObject* group = kit::Panel(*root, {880, 860});
  popup->group = group;
  kit::RibbonTitle(*group, "Quit_Title");
  popup->ImageBird =
      kit::Picture(*group, "ImageBird", AtlasStation::Instance().CachedSprite(eBundle::BirdSpriteAtlas, "Bird1_1"),
                   {0, 165}, {290, 290});
  kit::Text(*group, "TextMessage", "Quit_Message", {0, -70}, {760, 170}, 44);
  // Both buttons are 350 wide and centred 195 to either side, which leaves a gap of 40 between
  // them.
  popup->ButtonQuit =
      kit::WideButton(*group, "ButtonQuit", "ButtonRedWide", "IconExit", "Quit_Leave", {-195, -290}, {350, 150});
  popup->ButtonClose =
      kit::WideButton(*group, "ButtonClose", "ButtonGreenWide", "IconPlay", "Quit_Stay", {195, -290}, {350, 150});
  return root;
}

}  // namespace game
