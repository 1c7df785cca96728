/*
 * Lists the heroes who can take a slot of the party. The reply brings both the heroes and the
 * slot; a tap on a row sends the exchange, and the detail button opens the hero's own panel. Both
 * a failed exchange and the back button return to the array from its last reply.
 */
#include "hub/dungeons/ReserveList.h"

#include <cmath>

#include "hub/HubPanels.h"
#include "hub/dungeons/DungeonPanel.h"
#include "hub/heroes/HeroDetailPanel.h"
#include "hub/heroes/HeroViews.h"

namespace velk {

void ReserveList::callFbNpcListIn(const NetObjectPtr& reply) {
  showTitle("img/ui_605.png");
  showBackButton([this] { menuFuBenBackToArrayCallback(); });
  // Kept as a member because the detail buttons look heroes up by index long after this call.
  mHeroList = heroListOf(reply, user());

  const int slot = reply->getInt("p1");
  beginRows(static_cast<int>(mHeroList.size()));
  for (int i = 0; i < std::ssize(mHeroList); ++i) {
    const Ui row = addHeroRow(i);
    const float headWidth = row["imgJqFbHeroHead"].width();
    const Ui details = row["btnJqFbDetail"];
    // The summary starts 20 from the row's left edge plus half a head, and ends 8 before the
    // detail button. A row of 400 with a head of 80 gives 20 - 200 + 40 = -140.
    addHeroSummary(row, mHeroList[i], {std::floor(20 - row.width() / 2 + headWidth / 2), 0},
                   details.x() - details.width() / 2 - 8);
    // Slot and hero id are copied into the handler, so the choice does not depend on the list.
    row.onClick([this, slot, id = mHeroList[i].GetAtt(NPC_ATT_HERO_ID)] { menuFuBenConfirmNpcCallback(slot, id); });
    row["btnJqFbDetail"].active(true).onClick([this, i] { menuFuBenNpcDetailCallback(i); });
  }
  slideRowsIn();
}

void ReserveList::menuFuBenConfirmNpcCallback(int slot, int heroId) {
  slideRowsOut();
  mPanel.ask(WORLD_STAT_WAIT_HERO_SWAP, "ChangeTN", mPanel.server().sendChangeTeamNpc(slot, heroId),
             [this] { mPanel.callFbArrayIn(); });
}

void ReserveList::menuFuBenNpcDetailCallback(int index) const {
  // The list may have been cleared or replaced since the row was made.
  if (index < std::ssize(mHeroList)) mPanel.world().panels().heroDetail->ShowNpcDetail(&mHeroList[index]);
}

void ReserveList::menuFuBenBackToArrayCallback() {
  // Waits for the last row to be gone, so that list and array do not overlap.
  mPanel.turnAfter(slideRowsOut(), [this] { mPanel.callFbArrayIn(); });
}

}  // namespace velk
