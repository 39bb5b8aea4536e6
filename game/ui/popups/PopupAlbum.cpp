/*
 * Lays out the bird album and keeps it in step with the save. BuildPopupAlbum makes the panel with
 * the milestone track above a scrolling list, both still without their data. Awake then starts two
 * routines: one loads a row for each bird of the stage, the other names and wires the milestone
 * stops. Show asks the loaded rows and the stops for their present state again. A tap on a stop
 * goes through DoOpenGift, which claims the decoration if it is new, refreshes the track and opens
 * the new-item popup.
 */
#include "game/ui/popups/PopupAlbum.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/audio/MusicSystem.h"
#include "game/core/Common.h"
#include "game/localization/LabelLocalization.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/track/FurnitureMilestones.h"
#include "game/ui/DragScroll_Stan.h"
#include "game/ui/GamePictures.h"
#include "game/ui/IMainHud.h"
#include "game/ui/StandInArt.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/ElementAlbum.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/PopupNewItem.h"

namespace game {

namespace {

constexpr float kCellGap = 16;
constexpr float kListWidth = 880, kListHeight = 1080;
// The milestones' row: seven stops 122 apart across the panel.
constexpr float kStopSpacing = 122, kStopsY = 0, kStopSize = 104;

// Index 3 is the centre: the stops run from 122 * -3 = -366 at index 0 to 366 at index 6. With
// stops 104 wide that takes 836 of the strip's 880, so an eighth would not fit at this spacing.
float StopX(int index) { return kStopSpacing * (float(index) - 3); }

}  // namespace

engine::Async<void> PopupAlbum::PopShow(PopupArgs) {
  PopupAlbum* popup = co_await UIStation::Canvas<PopupAlbum>();
  popup->Show();
}

// The rows and the milestones are set up side by side, each as soon as what it needs is
// there (the tables and pictures are preloaded, so normally at once).
void PopupAlbum::Awake() {
  GUIBase::Awake();
  rows_ = engine::Engine::Current()->scheduler.Start(BuildRows(engine::Ref(*this)));
  milestones_ = engine::Engine::Current()->scheduler.Start(SetMilestones(engine::Ref(*this)));
}

void PopupAlbum::Start() {
  if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

engine::Async<void> PopupAlbum::BuildRows(engine::Ref<PopupAlbum> ref) {
  const BirdTable* birds = co_await ResourceStation::Instance().LoadJson<BirdTable>();
  auto font = co_await LoadNumberFont();
  // Both loads may take frames, so the popup is looked up only after them; the Ref gives null if
  // it has gone meanwhile.
  PopupAlbum* self = ref.Get();
  if (!self || !self->content) co_return;
  self->numberFont_ = font;
  for (const std::string& id : birds->GetStageBirdList(GameSystem::NowStage())) {
    ElementAlbum* row = co_await ResourceStation::Instance().Load<ElementAlbum>(
        eBundle::Element, ElementAlbum::kTemplate, &self->content->Object());
    // Each row's load is another wait in which the popup can go, so self is fetched anew before
    // the row or a member is touched.
    if (!(self = ref.Get())) co_return;
    row->SetData(id, *birds);
    // Show may have run before this row existed, so the row checks its own state here instead of
    // waiting for the next Show.
    row->CheckHave();
    if (row->dragScroll) row->dragScroll->scrollRect = self->albumScroll;
    if (row->TextLevel) row->TextLevel->style.font = self->numberFont_;
    // The size before the push_back is this row's index (0 for the first), so placing has to come
    // first.
    self->PlaceRow(*row, self->ElementAlbums.size());
    self->ElementAlbums.push_back(row);
  }
}

// Cells of three columns from the top; the content grows to hold them.
void PopupAlbum::PlaceRow(ElementAlbum& row, size_t index) {
  const int column = int(index % kColumns), line = int(index / kColumns);
  const float x = (float(column) - float(kColumns - 1) / 2) * (ElementAlbum::kWidth + kCellGap);
  const float y = -kCellGap - float(line) * (ElementAlbum::kHeight + kCellGap);
  if (auto* rect = row.Object().GetComponent<engine::RectTransform>())
    rect->Place({0.5f, 1}, {x, y - ElementAlbum::kHeight / 2}, {ElementAlbum::kWidth, ElementAlbum::kHeight});
  const float height = float(line + 1) * (ElementAlbum::kHeight + kCellGap) + kCellGap;
  if (content && content->sizeDelta.y < height) content->sizeDelta.y = height;
}

// The only wait is the one for the font. After it the whole track is wired without a pause, so one
// check of self covers the loop.
engine::Async<void> PopupAlbum::SetMilestones(engine::Ref<PopupAlbum> ref) {
  auto font = co_await LoadNumberFont();
  PopupAlbum* self = ref.Get();
  if (!self) co_return;
  for (int j = 1; j <= kFeatureDecoCount; ++j) {
    const size_t i = size_t(j - 1);
    const std::string name = FeatureDecoName(kFeatureDecos[i]);
    if (self->CircleNo[i]) self->CircleNo[i]->style.font = font;
    for (engine::SceneObject* tappable : {self->GiftIcons[i], self->ItemImgs[i]}) {
      if (!tappable) continue;
      // The object takes the name of its decoration, and the same name travels with the tap, where
      // DoOpenGift turns it back into the decoration. Gift and picture share that one handler.
      tappable->SetName(name);
      if (auto* button = tappable->GetComponent<engine::Button>())
        button->AddListener([self, name] { self->DoOpenGift(name); });
    }
    if (self->ItemImgs[i])
      if (auto* image = self->ItemImgs[i]->GetComponent<engine::Image>())
        image->sprite = AtlasStation::Instance().CachedSprite(eBundle::BackgroundIconAtlas, name);
  }
  self->RefreshFurniture();
}

void PopupAlbum::Show() {
  GUIBase::Show();
  if (group) ShowPopupScale(*group);
  for (ElementAlbum* row : ElementAlbums) row->CheckHave();
  RefreshFurniture();
  if (IMainHud* hud = GameSystem::Hud()) hud->ShowAlbumTip();
}

void PopupAlbum::Hide() {
  // HasInstance covers a hide that comes when the station no longer exists.
  if (UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::Album);
  // A claimed gift may have been the last one due: the badge goes with it.
  if (IMainHud* hud = GameSystem::Hud()) hud->ShowAlbumTip();
  GUIBase::Hide();
}

void PopupAlbum::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupAlbum::RefreshFurniture() {
  const auto* birds = ResourceStation::Instance().LoadedTable<BirdTable>();
  // Without the bird table no state can be worked out, so the track stays as it is until a later
  // refresh.
  if (!birds) return;
  const FurnitureMilestones::States states = FurnitureMilestones::All(*birds);
  for (size_t i = 0; i < states.size(); ++i) {
    // A Locked stop shows its circle and no lit line, a Gift stop the line and the gift, an Owned
    // stop the line and the picture. LineOns[0] stays null because no line leads to the first
    // stop, so the null test is needed there.
    const bool open = states[i] != eMilestoneState::Locked;
    if (LineOns[i]) LineOns[i]->SetActive(open);
    if (Circles[i]) Circles[i]->SetActive(!open);
    if (ItemImgs[i]) ItemImgs[i]->SetActive(states[i] == eMilestoneState::Owned);
    if (GiftIcons[i]) GiftIcons[i]->SetActive(states[i] == eMilestoneState::Gift);
  }
}

// A gift claims its decoration (saved at once; the scene places it as the save tells it);
// a picture only shows the decoration again.
void PopupAlbum::DoOpenGift(const std::string& name) {
  const std::optional<eFeatureDeco> deco = FeatureDecoByName(name);
  if (!deco) return;
  // Read before the claim, because afterwards the decoration counts as owned and the new-item
  // popup could no longer tell a first time from a second look. The claim in turn comes before the
  // refresh, which reads the states again and so swaps the gift for the picture.
  const bool isNew = !Common::IsFlagTrue(PlayerDataSystem::Instance().FeatureDeco(), *deco);
  if (isNew) {
    PlayerDataSystem::Instance().AddFeatureDeco(*deco);
    RefreshFurniture();
  }
  newItem_ = engine::Engine::Current()->scheduler.Start(ShowNewItem(*deco, isNew));
}

engine::Async<void> PopupAlbum::ShowNewItem(eFeatureDeco deco, bool isNew) {
  PopupNewItem* popup = co_await UIStation::Canvas<PopupNewItem>();
  popup->Show(deco, isNew);
}

// --- The layout ----------------------------------------------------------------------------

namespace {

engine::Image* Bar(engine::SceneObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                   engine::Color color) {
  engine::SceneObject* o = popup_kit::Ui(parent, name, {0.5f, 0.5f}, pos, size);
  auto* image = o->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = false;
  return image;
}

// The seven stops on their track: an unlit line under all, a lit one up to each open stop,
// and at each stop the locked circle with its level, the gift and the decoration's picture.
void BuildMilestones(engine::SceneObject& group, PopupAlbum& popup) {
  namespace kit = popup_kit;
  engine::SceneObject* strip = kit::Ui(group, "Milestones", {0.5f, 1}, {0, -300}, {880, 210});
  engine::Image* back = kit::Picture(*strip, "Back", "PanelInner", {0, 0}, {880, 210});
  // Picture keeps a sprite's proportions, but this back has to fill its 880 by 210. A sprite with
  // a border is sliced, so its corners keep their shape.
  back->preserveAspect = false;
  if (back->sprite && back->sprite->HasBorder()) back->type = engine::Image::Type::Sliced;
  Bar(*strip, "LineOff", {0, kStopsY}, {kStopSpacing * 6, 14}, engine::Color::Rgba8(205, 196, 186));
  // The lines first: the stops are drawn over their ends.
  for (int i = 1; i < kFeatureDecoCount; ++i)
    popup.LineOns[size_t(i)] =
        &Bar(*strip, ("LineOn" + std::to_string(i + 1)).c_str(), {(StopX(i - 1) + StopX(i)) / 2, kStopsY},
             {kStopSpacing, 14}, engine::Color::Rgba8(255, 190, 50))
             ->Object();
  for (int i = 0; i < kFeatureDecoCount; ++i) {
    const std::string n = std::to_string(i + 1);
    engine::SceneObject* stop =
        kit::Ui(*strip, ("Milestone" + n).c_str(), {0.5f, 0.5f}, {StopX(i), kStopsY}, {kStopSize, kStopSize});
    engine::Image* circle = kit::Picture(*stop, "Circle", "LevelBadge", {0, 0}, {92, 92});
    circle->color = engine::Color::Rgba8(170, 162, 184);
    popup.Circles[size_t(i)] = &circle->Object();
    engine::SceneObject* number = kit::Ui(circle->Object(), "CircleNo", {0.5f, 0.5f}, {0, 1}, {70, 56});
    auto* label = number->AddComponent<engine::Label>();
    label->text = std::to_string(kFurnitureLevelStep * (i + 1));
    label->style.size = 40;
    label->wrap = false;
    label->bestFit = true;
    label->color = engine::Color::White();
    popup.CircleNo[size_t(i)] = label;
    engine::Image* gift = kit::Picture(*stop, "Gift", "Box_yellow", {0, 4}, {kStopSize, kStopSize});
    // Picture makes its image ignore presses, so the gift here and the item below turn them on
    // again for their buttons.
    gift->raycastTarget = true;
    gift->Object().AddComponent<engine::Button>();
    popup.GiftIcons[size_t(i)] = &gift->Object();
    engine::Image* item =
        kit::Picture(*stop, "Item", std::shared_ptr<const engine::Sprite>(), {0, 0}, {kStopSize, kStopSize});
    item->raycastTarget = true;
    item->Object().AddComponent<engine::Button>();
    popup.ItemImgs[size_t(i)] = &item->Object();
  }
  kit::Text(*strip, "TextDecoTip", "Album_DecoTip", {0, -78}, {840, 44}, 30);
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildPopupAlbum() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupAlbum");
  auto* popup = root->AddComponent<PopupAlbum>();
  engine::SceneObject* group = kit::Panel(*root, {960, 1560});
  popup->group = group;
  kit::RibbonTitle(*group, "Album_Title", 640);
  popup->ButtonX = kit::CloseButton(*group, "ButtonX");
  BuildMilestones(*group, *popup);
  // The list of birds below: the viewport clips the cells, the content grows with them.
  engine::SceneObject* list =
      kit::Ui(*group, "AlbumScroll", {0.5f, 0}, {0, 40 + kListHeight / 2}, {kListWidth, kListHeight});
  // The list's centre is 40 + 540 = 580 above the panel's bottom, so its top is at 1120. The
  // milestone strip's lower edge is at 1560 - 300 - 105 = 1155, which leaves 35 between them.
  auto* viewport = list->AddComponent<engine::Image>();
  viewport->color = engine::Color::Rgba8(246, 232, 208);
  popup->albumScroll = list->AddComponent<engine::ScrollList>();
  engine::SceneObject* content = list->CreateChild("Content");
  popup->content = content->AddComponent<engine::RectTransform>();
  // Anchored along the viewport's top edge with its pivot there too, the content grows downwards
  // only, as PlaceRow needs when it raises the height. A sizeDelta x of 0 keeps it as wide as the
  // viewport.
  popup->content->anchorMin = {0, 1};
  popup->content->anchorMax = {1, 1};
  popup->content->pivot = {0.5f, 1};
  popup->content->sizeDelta = {0, kListHeight};
  popup->albumScroll->content = popup->content;
  return root;
}

}  // namespace game
