/*
 * Leads the tutorial's hand through the panel, driven by the panel's reports of what has happened.
 * Each report first compares the player's teach step and does nothing outside its own. moveHand
 * remembers the target and the hand's shape, so that lift can take the hand away during a request
 * and putBack can return it to the same widget.
 */
#include "hub/heroes/cultivation/CultivationLesson.h"

#include <algorithm>

#include "hub/heroes/CultivationPanel.h"

namespace velk {

bool CultivationLesson::isAt(TeachStep step) const { return mPanel.user().GetTeachStep() == step; }

void CultivationLesson::lift() const { CUserData::SetHandOff(mTarget); }

void CultivationLesson::putBack() const { pointAt(mTarget, mHand); }

void CultivationLesson::moveHand(const Ui& target, Hand hand) {
  // The hand has to leave the old target before mTarget is overwritten, since lift knows no other
  // place to take it from.
  lift();
  // Above its neighbours, or they would cover the hand.
  mTarget = target.z(std::max(target.z(), mTarget.z() + 1)).bright(true);
  mHand = hand;
  putBack();
}

void CultivationLesson::onPageShown(int page) {
  if (isAt(TEACH_STEP_HUB_XIUXIAN) && page == XIUXIAN_LEVEL_PAGE) {
    // With the peaches and the other tabs out of reach, the upgrade button is the way on.
    const Ui peaches = ui()["svXiuxian0Items"].touch(false);
    peaches.child(0).touch(false);
    for (const Ui& tab : ui().all({"btnXiuxian1", "btnXiuxian2", "btnXiuxian3"})) tab.touch(false);
    return moveHand(ui()["btnXiuxianUpgrade"], Hand::Mirrored);
  }
  // The server skips the books for a player who has none.
  if (isAt(TEACH_STEP_HUB_JITAN) && mTarget) return moveHand(ui()["btnXiuxianClose"], Hand::Plain);
  if (!isAt(TEACH_STEP_HUB_DOT)) return;
  if (page == XIUXIAN_SKILL_PAGE) return moveHand(ui()["btnSkill0Upgrade"], Hand::Plain);
  // A lesson that was broken off goes on with the books.
  if (page != XIUXIAN_BOOK_PAGE) return moveHand(ui()["btnXiuxian2"], Hand::Mirrored);
  // No widget is pointed at while the dialog about the books is said.
  moveHand({}, Hand::Plain);
  ui()["btnXiuxian2"].touch(false);
  mWorld.tutorial().say(DIALOG_BOOKS);
}

void CultivationLesson::onHeroChosen() {
  if (isAt(TEACH_STEP_HUB_DOT)) moveHand(ui()["btnXiuxianUpgrade"], Hand::Mirrored);
}

void CultivationLesson::onLevelled() {
  if (!isAt(TEACH_STEP_HUB_DOT)) return;
  ui()["btnXiuxianUpgrade"].touch(false);
  moveHand(ui()["btnMaxAtt0"], Hand::Plain);
}

void CultivationLesson::onAllPointsAllotted() {
  if (!isAt(TEACH_STEP_HUB_DOT)) return;
  ui()["btnMaxAtt0"].touch(false);
  moveHand(ui()["btnConfrimAdd"], Hand::Plain);
}

void CultivationLesson::onPointsAdded() {
  if (!isAt(TEACH_STEP_HUB_DOT)) return;
  const Ui secondHero = ui().find("paneNpcListOne1");
  // The second hero, or a player without one, goes on to the skills: to the upgrade button if the
  // skill pane is open, else to its tab. The first hero's points lead to the second portrait
  // instead.
  if (mPanel.heroIndex() == 1 || !secondHero) {
    moveHand(ui()[ui()["paneXiuxian1Down"].visible() ? "btnSkill0Upgrade" : "btnXiuxian1"], Hand::Mirrored);
  } else {
    ui()["paneNpcListOne0"].touch(false);
    moveHand(secondHero, Hand::Mirrored);
  }
  ui()["btnConfrimAdd"].usable(false);
}

void CultivationLesson::onSkillTried() {
  if (isAt(TEACH_STEP_HUB_DOT)) moveHand(ui()["btnXiuxian2"], Hand::Mirrored);
}

void CultivationLesson::onBookChosen() {
  if (!isAt(TEACH_STEP_HUB_DOT)) return;
  // Showing the book page may have left mTarget empty, so lift alone would not reach a hand on the
  // first book.
  CUserData::SetHandOff(ui()["svDotItemList"].child(0));
  for (const Ui& slot : ui().numbered("cbDot{}", kDotCount)) slot.touch(false);
  moveHand(ui()["cbDot0"], Hand::Mirrored);
}

void CultivationLesson::onBookPutIn() {
  if (isAt(TEACH_STEP_HUB_JITAN) && mTarget) moveHand(ui()["btnXiuxianClose"], Hand::Plain);
}

void CultivationLesson::onBookPutDown() {
  if (!isAt(TEACH_STEP_HUB_DOT)) return;
  // Once the bag's list is empty, the hand goes to the close button.
  if (const Ui book = ui()["svDotItemList"].child(0)) return moveHand(book, Hand::Mirrored);
  moveHand(ui()["btnXiuxianClose"], Hand::Plain);
}

}  // namespace velk
