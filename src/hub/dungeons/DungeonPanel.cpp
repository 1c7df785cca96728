/*
 * Steers the dungeon panel from stage to ally or team to party array. A page asks for something
 * through ask(), which sets the hub's status; when the reply comes, RecvNotTeamHeroes() reads that
 * status to pick the page that draws it. Setting the status back to idle is therefore how an
 * awaited list is cancelled. The team membership in mTeamLeader decides whether leaving has to be
 * reported to the server.
 */
#include "hub/dungeons/DungeonPanel.h"

#include "core/Sounds.h"
#include "hub/guide/HubDialog.h"
#include "hub/stronghold/StrongholdMap.h"

namespace velk {
namespace {

constexpr char kTurnTimer[] = "turn";

}  // namespace

void DungeonPanel::menuFuBenCallback() {
  bar().ui()["imgFubenDot"].visible(false);
  CUserData::SetHandOff(bar().ui()["btnFuben"]);
  mWorld.SetWorldTouchEnable(false);
  // The stages are requested only after the bar has slid out.
  bar().slideOut([this] { callSendGetFbRequest(); });
}

void DungeonPanel::callSendGetFbRequest() {
  mWantsStages = true;
  request("GetFb", server().sendGetFbRequest(), [this] {
    if (isOpen()) mStages.SetFbBig();
  });
}

void DungeonPanel::RecvEnterFb() {
  // Reads and clears the wish in one step, so a second reply, or one that comes after onClose(),
  // does not open the menu.
  if (!std::exchange(mWantsStages, false)) return;
  EnterFbMenu();
  mStages.showNewestChapter();
}

void DungeonPanel::EnterFbMenu() {
  if (!enter("btnWorldFbClose")) return;
  mFbMode = FbMode::Story;
  for (const FbMode mode : {FbMode::Story, FbMode::Team}) {
    mUi("btnWorldFb{}", static_cast<int>(mode)).onToggle([this, mode](bool selected) {
      if (selected) menuFuBenBtnCallback(mode);
    });
  }
  showTabs();
}

void DungeonPanel::showTabs() const {
  for (const FbMode mode : {FbMode::Story, FbMode::Team}) {
    const bool chosen = mode == mFbMode;
    mUi("btnWorldFb{}", static_cast<int>(mode)).selected(chosen).touch(!chosen);
    mUi("imgWorldFb{}", static_cast<int>(mode)).scale(chosen ? 1.1f : 1).shader(chosen ? Shader::Light : Shader::Color);
  }
}

void DungeonPanel::menuFuBenBtnCallback(FbMode mode) {
  playClick();
  mWorld.dialog().closeText();
  // A reply still under way belongs to the old tab; with the status idle, RecvNotTeamHeroes()
  // ignores it.
  dropAwaitedList();
  if (mTeamLeader) {
    leaveTeam(LeavingFor::StoryTab);
    user().MarkAnswered();
  }
  // What is still on the screen belongs to the other mode.
  for (const Ui& widget : mUi.all({"paneTeamFbCreate", "paneFbBtnArray", "btnUiWorldFbBack"})) widget.active(false);
  // The mode has to change before the redraws below, since tabs and pages read it.
  mFbMode = mode;
  showTabs();
  mStages.redraw();
}

void DungeonPanel::turnAfter(float seconds, Callback turn) {
  mTimers.cancel(kTurnTimer);
  mTimers.after(kTurnTimer, seconds, std::move(turn));
}

void DungeonPanel::ask(WorldStat stat, std::string command, bool sent, Callback undo) {
  mWorld.SetStat(stat);
  request(std::move(command), sent, [this, stat, undo = std::move(undo)] {
    // If the status has moved on, another request owns the screen, and undoing this one would draw
    // over it.
    if (undo && mWorld.GetStat() == stat) undo();
  });
}

void DungeonPanel::dropAwaitedList() const {
  const WorldStat stat = mWorld.GetStat();
  // Relies on the order of the WorldStat values: whatever lies between these two counts as an
  // awaited list or ally and is dropped.
  if (stat >= WORLD_STAT_WAIT_FRIEND_LIST && stat <= WORLD_STAT_WAIT_FRIEND_CONFIRM) mWorld.SetStat(WORLD_STAT_IDLE);
}

// Both modes wait with the same status and end in the ally page. In team mode the list is for
// mTeamDungeon, so that has to be set first, as SendGetFbTeamList() does. Clearing the leader here
// sends nothing to the server.
void DungeonPanel::SendGetFriendHeroList() {
  mTeamLeader.reset();
  mUi["paneFbBtnArray"].active(false);
  const auto backToStages = [this] { mStages.SetFbBig(); };
  if (isTeamMode()) {
    ask(WORLD_STAT_WAIT_FRIEND_LIST, "GetFbTeam", server().sendGetFbTeam(mTeamDungeon, 0), backToStages);
  } else {
    ask(WORLD_STAT_WAIT_FRIEND_LIST, "GetFHeroes", server().sendGetFriendHeros(), backToStages);
  }
}

void DungeonPanel::SendGetFbTeamList(int dungeon) {
  mTeamDungeon = dungeon;
  SendGetFriendHeroList();
}

void DungeonPanel::SendGetNpcList(int slot) {
  mUi["paneFbBtnArray"].active(false);
  // The undo brings back the array from its last reply.
  ask(WORLD_STAT_WAIT_HERO_LIST, "GetNotTeamHeroes", server().sendGetNotTeamHeroes(slot), [this] { callFbArrayIn(); });
}

// Several commands answer here, and the status alone tells them apart. A reply with a non-zero
// code draws nothing, and neither does one whose status is not listed.
void DungeonPanel::RecvNotTeamHeroes(const NetObjectPtr& reply) {
  if (reply->getInt("code") != 0) return;
  switch (mWorld.GetStat()) {
    case WORLD_STAT_WAIT_FRIEND_LIST: user().SaveFriendHeroData(reply); return mAllies.callFriendIn(reply);
    case WORLD_STAT_WAIT_HERO_LIST: return mPicker.callFbNpcListIn(reply);
    case WORLD_STAT_WAIT_HERO_SWAP:
    case WORLD_STAT_WAIT_FRIEND_CONFIRM: return mArray.callFbArrayIn(reply);
    case WORLD_STAT_WAIT_POS_SWAP: return mArray.RefreshFbArray(reply);
    default: return;
  }
}

void DungeonPanel::joinedTeam(int dungeon, int leader) {
  mTeamDungeon = dungeon;
  mTeamLeader = leader;
  mUi["paneTeamFbWait"].visible(true).enabled(true);
}

// The answer is a "SysTeamRemove" push. A reply of its own would otherwise be drawn as the team just left.
void DungeonPanel::leaveTeam(LeavingFor reason) {
  // Makes repeated calls harmless: after the first, or without a team, nothing is sent. That lets
  // onClose() call it in any mode.
  if (!mTeamLeader) return;
  server().sendTeamFbQuitRequest(mTeamDungeon, *mTeamLeader, static_cast<int>(reason));
  mTeamLeader.reset();
  dropAwaitedList();
  if (reason != LeavingFor::Hub) mUi["paneTeamFbWait"].visible(false);
}

// Completes the way back from a team's array: the back button there only leaves the team, and this
// push then leads to the list of teams.
void DungeonPanel::RecvRemoveTeam(const NetObjectPtr&) {
  mWorld.dialog().closeText();
  // After a change of tab the stages are on their way in, and nobody has asked for an ally.
  if (!isTeamMode()) return;
  mTeamLeader.reset();
  mUi["paneTeamFbWait"].visible(false);
  turnAfter(0.2f, [this] { SendGetFriendHeroList(); });
}

void DungeonPanel::onClose() {
  // Cleared so that a stage reply still under way cannot open the panel again.
  mWantsStages = false;
  mPicker.clear();
  leaveTeam(LeavingFor::Hub);
  mDetail.menuFbShowDetailCloseCallback();
  dropAwaitedList();
  // The array may have changed the party.
  mWorld.map().InitTeam(user().GetRoleData());
}

}  // namespace velk
