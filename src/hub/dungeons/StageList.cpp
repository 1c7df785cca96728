/*
 * Lists the stages of one chapter, or the team dungeons, as rows that slide in and out. SetFbBig
 * builds the page from mFbChapter and the mode; the arrows change the chapter and go through
 * redraw, which waits for the old rows to leave. Pressing a row leads on to the team list or to
 * the choice of a friend's hero, while its detail button opens the detail window.
 */
#include "hub/dungeons/StageList.h"

#include <algorithm>

#include "hub/dungeons/DungeonPanel.h"
#include "hub/guide/HubTutorial.h"
#include "hub/stronghold/StrongholdMap.h"

namespace velk {
namespace {

constexpr int kLevelsPerChapter = 5;
constexpr int kLowestTeamLevel = 10;

}  // namespace

// The player's progress is one running index over all chapters. If a chapter held 10 indexes, 23
// would mean chapter 2, stage 3. A negative value counts as chapter 0.
int StageList::newestChapter() const { return std::max(user().GetFbBigMaxCount(), 0) / kIndexesPerChapter; }

void StageList::showNewestChapter() {
  mFbChapter = newestChapter();
  SetFbBig();
}

void StageList::redraw() {
  mPanel.turnAfter(slideRowsOut(), [this] { SetFbBig(); });
}

void StageList::SetFbBig() {
  for (const Ui& widget : ui().all({"paneTeamFbCreate", "paneTeamFbWait", "paneFbBtnArray", "btnUiWorldFbBack"})) {
    widget.active(false);
  }
  if (user().GetTeachStep() == TEACH_STEP_SZ) {
    for (const Ui& button : ui().all({"btnWorldFb0", "btnWorldFb1", "btnWorldFbClose"})) button.touch(false);
  }
  isTeamMode() ? showTeamHeading() : showChapter();
  rowTemplate()["labelJqFbHp"].text(healthCost()).visible(true);

  const int count = rowCount();
  beginRows(count);
  // The newest stage comes first: with 3 rows, indexes 0, 1 and 2 show stages 2, 1 and 0.
  for (int index = 0; index < count; ++index) addStageRow(index, count - 1 - index);
  slideRowsIn();
  mPanel.world().SetWorldTouchEnable(true);
  mPanel.world().map().group().touch(false);
}

int StageList::rowCount() const {
  if (isTeamMode()) return std::min(newestChapter(), user().mStrFbTeam.size());
  // A chapter already passed shows all its stages. The newest one ends at the stage reached, and
  // the 1 is added because stages count from 0: a remainder of 3 gives 4 rows. The clamp below
  // turns a negative progress into an empty list.
  const int stages = mFbChapter < newestChapter() ? user().GetFbSmallMaxCount(mFbChapter)
                                                  : user().GetFbBigMaxCount() % kIndexesPerChapter + 1;
  return std::clamp(stages, 0, kIndexesPerChapter);
}

void StageList::showChapter() {
  ui()["labelUiWorldFbTitle"].text(user().mStrFbBig[mFbChapter]["chn"].asString()).visible(true);
  ui()["imgUiWorldFbTitle"].visible(false);
  ui()["imgUiWorldFb"].picture("{}/imgFbBig{}.jpg", mFbChapter == 0 ? "ui/uiWorldFb" : "img", mFbChapter);
  // The arrows are active only where a neighbouring chapter exists. turnChapter checks no range
  // itself, so this is what keeps mFbChapter between 0 and the newest chapter.
  ui()["btnUiWorldFbLeft"].active(mFbChapter >= 1).pressEffect().onClick([this] { menuFuBenLeftCallback(); });
  ui()["btnUiWorldFbRight"].active(mFbChapter < newestChapter()).pressEffect().onClick([this] {
    menuFuBenRightCallback();
  });
}

void StageList::showTeamHeading() const {
  showTitle("img/ui_940.png");
  ui()["imgUiWorldFb"].picture("img/imgTeamFb.jpg");
  hideArrows();
}

void StageList::turnChapter(std::string_view arrow, int step) {
  // Taking the touch off before the rows slide out keeps a second press from turning another
  // chapter meanwhile.
  ui()[arrow].touch(false);
  if (isTeamMode()) return;
  mFbChapter += step;
  redraw();
}

void StageList::hideArrows() const {
  for (const Ui& arrow : ui().all({"btnUiWorldFbLeft", "btnUiWorldFbRight"})) arrow.active(false);
}

void StageList::addStageRow(int index, int stage) {
  const bool story = !isTeamMode();
  const Ui row = addRow(index, stage).onClick([this, stage] { menuFuBenJqCallback(stage); });

  const int level =
      story ? mFbChapter * kLevelsPerChapter + stage : std::max(kLevelsPerChapter * index, kLowestTeamLevel);
  row["imgGoodLevel"].visible(user().roleInt("Lv") < level)["labelGoodLv"].text(level);

  const bool newest = index == 0 && mFbChapter == newestChapter();
  row["imgJqFbStat0"].visible(story && newest);
  row["imgJqFbStat1"].visible(story && !newest);
  row["imgJqFbTeam"].visible(!story);

  const Json& titles = story ? user().mStrFbSmall : user().mStrFbTeam;
  const int titleRow = story ? findStageRow(titles, mFbChapter * kIndexesPerChapter + stage) : stage;
  const Ui title = row["labelJqFbTitle"];
  // Without a table row the title keeps the text it already has, and the detail window below gets
  // that same text.
  if (titleRow >= 0) title.text(titles[titleRow]["chn"].asString());

  if (story && index == 0 && isLesson()) pointAt(row, Hand::Centred);
  row["btnJqFbDetail"].active(true).onClick([this, name = title.text(), chapter = mFbChapter, stage] {
    mPanel.detail().menuFuBenShowFbDetailCallback(name, chapter, stage);
  });
}

void StageList::menuFuBenJqCallback(int stage) {
  hideArrows();
  if (isTeamMode()) {
    mPanel.turnAfter(slideRowsOut(), [this, stage] { mPanel.SendGetFbTeamList(stage); });
  } else {
    // The running index is stored before the rows slide out, so it is in place when the friends'
    // heroes are asked for.
    user().SetNextFbIndex(mFbChapter * kIndexesPerChapter + stage);
    mPanel.turnAfter(slideRowsOut(), [this] { mPanel.SendGetFriendHeroList(); });
  }
}

}  // namespace velk
