/*
 * Opens a window for one stage, asks the server for its drops and fills the item lists when the
 * answer comes. The window handle is the shared state: opening closes the former window first, and
 * an answer that finds no window is dropped. In story mode the stage's tale is typed over the
 * window too, and closing ends that text along with it.
 */
#include "hub/dungeons/StageDetail.h"

#include <utility>

#include "hub/dungeons/DungeonPanel.h"

namespace velk {
namespace {

enum DetailRequest : int { kStoryDetail = 1, kTeamDetail = 2 };

void showItems(const Ui& view, const IdCountList& items) {
  view.clearChildren();
  if (items.empty()) return;
  // The first picture sets the cell width for the whole list, so the layout counts on pictures of
  // one width. With 3 items the inner width is 3.08 cells and the pictures stand at 0.58, 1.58 and
  // 2.58 cells.
  const Size cell = Ui::pictureSize(CUserData::GetItemImgPath(items.front().id));
  view.innerSize({cell.width * (static_cast<float>(items.size()) + 0.08f), view.height()});
  for (int i = 0; i < std::ssize(items); ++i) {
    const Ui picture = view.add(CUserData::GetItemImg(items[i].id));
    picture.position((static_cast<float>(i) + 0.58f) * cell.width, view.height() / 2);
  }
}

}  // namespace

void StageDetail::menuFuBenShowFbDetailCallback(std::string_view title, int chapter, int stage) {
  menuFbShowDetailCloseCallback();
  mPanel.request("GetFb", mPanel.server().sendGetFbDrop(isTeamMode() ? kTeamDetail : kStoryDetail, chapter, stage));
  mFbDetailPanel = Ui::load("ui/uiFbDetail/uiFbDetail.json").addTo(mPanel.world().uiGroup());
  mFbDetailPanel["labelUiFbDetailTitle"].text(title);
  mFbDetailPanel["labelTeamFbNote"].visible(isTeamMode());
  if (!isTeamMode()) tellStory(chapter * kIndexesPerChapter + stage);
  mFbDetailPanel["btnUiFbDetailClose"].pressEffect().touch(true).onClick([this] { menuFbShowDetailCloseCallback(); });
}

void StageDetail::tellStory(int fbIndex) const {
  const Json& stories = user().mStrFbStory;
  const int row = findStageRow(stories, fbIndex);
  // A stage without a row in the story table keeps its window, just without a tale.
  if (row < 0) return;
  const Ui paper = mFbDetailPanel["paneContent"];
  typeStory(stories[row]["chn"].asString(), {.topLeft = paper.worldPosition() + Vec2(45, paper.height() - 60),
                                             .size = {paper.width() - 90, paper.height() - 30},
                                             .lines = 4,
                                             .fontSize = 22,
                                             .colour = kBlack,
                                             .delay = 0.3f});
}

void StageDetail::RecvFbDrop(const NetObjectPtr& reply) const {
  if (!mFbDetailPanel) return;
  const auto itemsOf = [&](std::string_view key) { return GameTools::StrToIdCounts(reply->stringOr(key)); };
  const bool rewarded = reply->intOr("p") == kStoryDetail && reply->contains("Reward");
  mFbDetailPanel["labelUiFbDetailDrop"].visible(rewarded);
  showItems(mFbDetailPanel["svUiFbDetailRewards"].visible(rewarded), itemsOf("Reward"));
  showItems(mFbDetailPanel["svUiFbDetailDrops"], itemsOf("Drops"));
}

void StageDetail::menuFbShowDetailCloseCallback() {
  closeStory();
  // The handle is emptied here, which is what lets RecvFbDrop recognise an answer that comes too
  // late.
  std::exchange(mFbDetailPanel, {}).remove();
}

}  // namespace velk
