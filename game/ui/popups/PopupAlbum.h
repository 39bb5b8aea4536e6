#pragma once
// The album: every bird of the stage (in colour once owned, with a way to share it) in a
// scrolling list, and above it the seven decoration milestones. The j-th opens when the
// player first owns the stage's bird of level 4 j and shows a gift; a tap on the gift
// claims the decoration, which then stands in the scene and raises every lap's pay, and
// its picture takes the gift's place (a tap on it shows the decoration again). Queued by
// the HUD's album button.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/save/eFeatureDeco.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class ScrollList;
}  // namespace engine

namespace game {

class ElementAlbum;

class PopupAlbum : public GUIBase {
 public:
  static constexpr int kColumns = 3;
  using PerMilestone = std::array<engine::SceneObject*, kFeatureDecoCount>;

  std::vector<ElementAlbum*> ElementAlbums;
  engine::ScrollList* albumScroll = nullptr;
  engine::RectTransform* content = nullptr;
  engine::SceneObject* group = nullptr;
  engine::Button* ButtonX = nullptr;
  PerMilestone LineOns{};  // the lit line up to milestone j (none before the first)
  PerMilestone Circles{};  // the locked circle with its level
  std::array<engine::Label*, kFeatureDecoCount> CircleNo{};
  PerMilestone ItemImgs{};   // the claimed decoration's picture
  PerMilestone GiftIcons{};  // the unclaimed gift

  static engine::Async<void> PopShow(PopupArgs parameters);
  void Show() override;
  // Gives its queue entry back.
  void Hide() override;
  // Lines, circles, gifts and pictures by the milestones' states.
  void RefreshFurniture();
  // A tap on the gift or the picture named after a decoration: claims it when it is new,
  // then shows it in the new-item popup.
  void DoOpenGift(const std::string& name);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::Async<void> BuildRows(engine::Ref<PopupAlbum> self);
  static engine::Async<void> SetMilestones(engine::Ref<PopupAlbum> self);
  static engine::Async<void> ShowNewItem(eFeatureDeco deco, bool isNew);
  void PlaceRow(ElementAlbum& row, size_t index);
  void Close();

  std::shared_ptr<engine::FontAsset> numberFont_;
  engine::ScopedRoutine rows_, milestones_, newItem_;
};

std::unique_ptr<engine::SceneObject> BuildPopupAlbum();

}  // namespace game
