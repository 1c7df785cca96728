/*
 * Shows the fox's hint for one hero of the party and, if its button is pressed, opens the matching
 * cultivation page. Both ways out go through CloseDialogXiuxian, which records the time of the
 * hint.
 */
#include "hub/heroes/HintPanel.h"

#include "core/Sounds.h"
#include "core/ui/RoleDialog.h"
#include "hub/HubPanels.h"
#include "hub/guide/HubDialog.h"
#include "hub/guide/HubTutorial.h"
#include "hub/heroes/CultivationPanel.h"

namespace velk {
namespace {

constexpr int kLevelHints = 3;

int rowFor(int kind) {
  switch (kind) {
    // The level hints lie in consecutive rows, and the random offset picks among them.
    case XIUXIAN_LEVEL_PAGE: return DIALOG_HINT_LEVEL + GameTools::GetRandNum(kLevelHints);
    case XIUXIAN_SKILL_PAGE: return DIALOG_HINT_SKILL;
    case XIUXIAN_BOOK_PAGE: return DIALOG_HINT_BOOK;
    case XIUXIAN_STAR_PAGE: return DIALOG_HINT_STAR;
    default: return DIALOG_HINT_LEVEL;
  }
}

}  // namespace

void HintPanel::ShowDialogXiuxian(int heroPosition, int kind) {
  const CNpc* hero = user().hero() ? user().hero()->GetNpc(heroPosition) : nullptr;
  // With no party or no such hero there is no dialog to show, so the world gets its touch back at
  // once.
  if (!hero) return mWorld.SetWorldTouchEnable(true);
  DialogLine line(mWorld.dialog().row(rowFor(kind)));
  line.text = GameTools::ChangeStrStr(line.text, 0, hero->GetTemplate().GetName());
  // Read before the old dialog is removed: a hint that replaces an open one doesn't slide in
  // again.
  const bool slideIn = !isOpen();
  mUi.remove();
  mUi = showFoxHint(
      mWorld.uiGroup().touch(true), line, slideIn,
      [=, this, heroId = hero->GetAtt(NPC_ATT_HERO_ID)] { PressDialogXiuxian(heroPosition, heroId, kind); },
      [this] { CloseDialogXiuxian(); });
}

void HintPanel::PressDialogXiuxian(int heroPosition, int heroId, int kind) {
  CloseDialogXiuxian();
  mWorld.panels().cultivation->openPage(kind, heroPosition, heroId);
}

void HintPanel::CloseDialogXiuxian() {
  playClick();
  user().SaveDialogXiuxianTime();
  closeNow();
}

}  // namespace velk
