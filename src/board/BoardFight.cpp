/*
 * Leads the player from the board into a battle and back. `closeClouds`, `partClouds` and `open`
 * bring the battle on, then `drive` runs it frame by frame, sends the report when it is over and
 * clears it away when it is closed. The battle and the parting clouds hang from the board's
 * parent, because `open` hides the board and its children with it. `mAwaitsScore` links the report
 * to the score that answers it.
 */
#include "board/BoardFight.h"

#include "board/BoardRun.h"
#include "platform/engine/armature/Armature.h"

namespace velk {
namespace {

Armature::FrameHandler on(std::string awaited, std::function<void()> callback) {
  return [awaited = std::move(awaited), callback = std::move(callback)](Armature&, const std::string& event) {
    if (event == awaited) callback();
  };
}

}  // namespace

void BoardFight::closeClouds(Callback onClosed) {
  mClouds = mBoard.add(Armature::create("ani/aniCloudLoading"), TAG_CLOUD, TAG_CLOUD);
  mClouds->play(kCloudsClose).onFrameEvent(on("cloudinend", std::move(onClosed))).setPosition(kDesignSize.center());
  mRun.user().ShowLoading(true);
}

bool BoardFight::partClouds(Callback onParted) {
  if (!mClouds) return false;
  // They move up to the board's parent, to be seen parting over the battle.
  mBoard.parent()->add(mClouds.lock());
  mClouds->play(kCloudsPart).onFrameEvent(on("cloudoutend", std::move(onParted)));
  return true;
}

void BoardFight::removeClouds() { mClouds.remove(); }

void BoardFight::open() {
  mRun.user().StopLoading();
  const NetObjectPtr fightData = mRun.fightData();
  // Without fight data the board stays visible, and the next `drive` finds no battle and answers
  // GoOn.
  if (!fightData) return;
  const auto fight = std::make_shared<VantoGUIFight>(mRun.user());
  fight->Init(fightData, false);
  mFight = mBoard.parent()->add(fight, TAG_FIGHT, TAG_FIGHT);
  mBoard.setVisible(false);
}

BoardFight::Outcome BoardFight::drive() {
  if (!mFight) return Outcome::GoOn;
  // An answer without a score would leave the result screen's button dim for ever. The rest of the screen stays.
  if (mAwaitsScore && mRun.answered()) {
    mAwaitsScore = false;
    mFight->freeFightEnd();
  }

  const int stat = mFight->DoLogic();
  // `report` moves the battle on to FIGHT_STAT_REPORTED, so that it is not sent again on the next
  // frame. `stat` still holds the old value, and this frame ends as Running.
  if (stat == FIGHT_STAT_OVER) report();
  if (stat != FIGHT_STAT_CLOSED) return Outcome::Running;

  // Read before `remove` drops the battle.
  const bool lost = mFight->GetResult() == FIGHT_RESULT_LOSE;
  mRun.setCharge(0);
  remove();
  mBoard.setVisible(true);
  return lost ? Outcome::Lost : Outcome::GoOn;
}

void BoardFight::report() {
  const auto result = mFight->GetResult();
  mFight->ShowFightEnd(result, mRun.isRaid());
  if (result == FIGHT_RESULT_WIN || result == FIGHT_RESULT_LOSE) {
    mRun.sendFightReport(result == FIGHT_RESULT_WIN, mFight->makeReport());
  }
  mAwaitsScore = !mRun.isRaid();
  mFight->SetStat(FIGHT_STAT_REPORTED);
}

void BoardFight::remove() {
  mFight.remove();
  mClouds.remove();
  mAwaitsScore = false;
}

void BoardFight::showScore() {
  if (!mFight) return;
  mAwaitsScore = false;
  mFight->SetFightScore();
}

void BoardFight::showRank(const NetObjectPtr& reply) const {
  if (mFight) mFight->SetMongenRank(reply);
}

}  // namespace velk
