#include "game/ui/hud/MainBtmTutorialState.h"

#include "game/tutorial/TutorialSystem.h"
#include "game/ui/hud/CanvasBottom.h"

namespace game {

void MainBtmTutorialState::Buying() {
  const TutorialSystem& tutorial = TutorialSystem::Instance();
  if (!tutorial.HadTip(ClickBuy1st))
    TutorialBuy1st();
  else if (!tutorial.HadTip(ClickBuy2nd))
    TutorialBuy2nd();
}

// A tip is marked only when its bird was bought: without the bird the tutorial could not
// go on.
void MainBtmTutorialState::TutorialBuy1st() {
  if (canvasBottom->BuyLvMinTutorial(1)) TutorialSystem::Instance().TouchTip(ClickBuy1st);
}

void MainBtmTutorialState::TutorialBuy2nd() {
  if (canvasBottom->BuyLvMinTutorial(2)) TutorialSystem::Instance().TouchTip(ClickBuy2nd);
}

}  // namespace game
