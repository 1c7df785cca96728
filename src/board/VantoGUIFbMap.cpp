/*
 * Runs the board screen as two nested state machines that `DoLogic` advances. `mStat` covers
 * entering, playing, talking and leaving; while it is FBMAP_STAT_RUN, `mSubStat` takes the turn
 * from the throw through the walk, the arrival and the event or battle to the next throw.
 * Callbacks from animations and taps write the next sub-state, and other states poll
 * `mRun.answered()` for the server. A step that starts something moves on to a waiting state, so
 * that the next frame does not start it again.
 */
#include "board/VantoGUIFbMap.h"

#include <algorithm>

#include "board/EventCodes.h"
#include "board/hud/EndScreen.h"
#include "core/HostTools.h"
#include "core/Sounds.h"
#include "core/ui/Tints.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {
namespace {

using namespace GameTools;

constexpr int kUiGroupZ = 10000;
constexpr int kCurtainZ = 50000;
constexpr std::string_view kMusic = "sound/fb0.mp3";
// With no more than this the party cannot leave a stop cell.
constexpr int kLowHealth = 4;
// In place of a chosen number of steps.
constexpr int kThrownSteps = 0;

}  // namespace

// Some callbacks here reach members further down the list, as the one for `mCells` reaches
// `mParty`, so none of them may run before construction is over.
VantoGUIFbMap::VantoGUIFbMap(CUserData& userData)
    : mUserData(userData),
      mRun(userData),
      mUiGroup(add(TouchGroup::create(), kUiGroupZ, kUiGroupZ)),
      mCamera(mMap),
      mCells(mRun, mMap, [this](Armature& unit, const std::string& event) { mParty.OnArmAniEnd(unit, event); }),
      mParty(mRun, mMap, mCells, mCamera, [this] { return isIdle(); }),
      mHud(mRun, hudHandlers()),
      mDie([this] { return mUserData.roleInt("ShaiNextStep"); }, [this] { RunGo(kThrownSteps); }),
      mShop(userData, mHud, mUiGroup, [this] { leave(Leaving::Forced); }),
      mEvents(*this, mUiGroup, mRun, mMap, mCells, mParty, mCamera, mHud),
      mFight(*this, mRun) {
  setDefaultVolumes();
  onTouch([this](const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return;
    playClick();
    PressDialog();
  });
}

// The battle hangs from the board's parent and would not go away with the board.
void VantoGUIFbMap::onExit() {
  mFight.remove();
  mDialogs.unloadVoices();
  endAudio();
}

int VantoGUIFbMap::DoLogic() {
  switch (mStat) {
    case FBMAP_STAT_CURTAIN:
      mCurtain = add(ColorLayer::create(kBlack), kCurtainZ, kCurtainZ);
      mUserData.ShowLoading(false);
      mStat = FBMAP_STAT_WAIT_ENTRY;
      break;
    case FBMAP_STAT_WAIT_ENTRY:
      if (mRun.answered()) settle(mRun.hasEnded() || mRun.cellCount() == 0 ? FBMAP_STAT_LEAVE : FBMAP_STAT_BUILD);
      break;
    case FBMAP_STAT_BUILD: build(); break;
    case FBMAP_STAT_TEAM: raiseCurtain(); break;
    case FBMAP_STAT_DROP_IN: dropIn(); break;
    case FBMAP_STAT_RUN: runTurn(); break;
    case FBMAP_STAT_LEAVING: awaitLeave(); break;
    default: break;
  }
  return mStat;
}

void VantoGUIFbMap::build() {
  if (!mRun.isRaid()) UmengstartLevel(std::to_string(mUserData.GetFbIndex()));
  mHud.SetUserData();
  mMap.build(*this, mRun);
  mCells.build(mRun.position());
  // An empty board leaves here, before the clamp below, whose upper bound would be -1.
  if (mCells.size() == 0) return settle(FBMAP_STAT_LEAVE);
  mPos = std::clamp(mRun.position(), 0, mCells.size() - 1);
  mEventCode = mRun.eventAt(mPos);
  mDialogs.InitDialog(*this, mRun);
  mSubStat = FBMAP_SUB_BUILD;
  setTouchEnabled(true);
  Audio::playMusic(kMusic);

  // Set before the dialog, since `startDialog` replaces it with FBMAP_STAT_DIALOG; with no line to
  // show, the team comes next anyway.
  settle(FBMAP_STAT_TEAM);
  if (mRun.isRaid()) return;
  const bool firstEver = mUserData.roleInt("FbMax") == 0 && mUserData.roleInt("FbMaxPos") == 0 && !mRun.isEventDone();
  const bool intro = firstEver && mDialogs.HasDialog({});
  if (intro) startDialog({}, FBMAP_SUB_BUILD);
  mCamera.setViewOffsetInDuration(mMap.cells()[intro ? 1 : mPos].main, 0);
}

void VantoGUIFbMap::raiseCurtain() {
  mParty.InitTeam(mPos);
  // An event left unfinished is taken up again from the arrival; a finished one leads straight to
  // a new turn.
  const auto callMaskerEnd = [this, first = mRun.isEventDone() ? FBMAP_SUB_TURN : FBMAP_SUB_ARRIVE] {
    settle(FBMAP_STAT_DROP_IN);
    mSubStat = first;
  };
  mCurtain->run(act::sequence(act::fadeTo(0.5f, 0), act::removeSelf(), act::call(callMaskerEnd)));
  settle(FBMAP_STAT_FADE);
}

void VantoGUIFbMap::dropIn() {
  mStat = FBMAP_STAT_START;
  mCells.dropIn(mPos);
  if (mRun.isRaid()) showHud("SzIn", {});
  CallGotoGameStat();
}

void VantoGUIFbMap::leave(Leaving how) {
  // A second call while the first still waits for its answer would send the request twice.
  if (mStat == FBMAP_STAT_LEAVING) return;
  mUiGroup.touch(false);
  // `mSavedStat` is left alone here, so that `awaitLeave` can return to it when the server does
  // not end the run.
  mStat = FBMAP_STAT_LEAVING;
  mRun.sendLeave(how);
}

void VantoGUIFbMap::awaitLeave() {
  if (!mRun.answered()) return;
  if (mRun.hasEnded()) {
    CloseDialog();
    settle(FBMAP_STAT_LEAVE);
  } else {
    mUiGroup.touch(true);
    mStat = mSavedStat;
  }
}

// The sub-states that are not here wait for a callback or for the player.
void VantoGUIFbMap::runTurn() {
  switch (mSubStat) {
    case FBMAP_SUB_TURN: startTurn(); break;
    case FBMAP_SUB_TURN_READY:
      SetBtnGo(true);
      mHud.guideTutorial();
      mSubStat = FBMAP_SUB_IDLE;
      break;
    case FBMAP_SUB_WAIT_SERVER:
      // The finger has already let go of the die; it lands when the reply is in.
      if (!mRun.answered()) break;
      mUserData.StopLoading();
      mDie.land();
      break;
    case FBMAP_SUB_ARRIVE: arrive(); break;
    case FBMAP_SUB_ARRIVE_WAIT: awaitArrival(); break;
    case FBMAP_SUB_DIALOG_BEFORE: startDialog(cue(DialogCue::kBefore), FBMAP_SUB_CLASSIFY); break;
    case FBMAP_SUB_CLASSIFY: classify(); break;
    case FBMAP_SUB_CG:
      if (isFightEvent(mEventCode)) setTouchEnabled(false);
      // Written before the call, so that a callback which comes at once is not overwritten.
      mSubStat = FBMAP_SUB_CG_SHOWN;
      mEvents.CallEventCg(mPos, mEventCode, goTo(FBMAP_SUB_EVENT));
      break;
    case FBMAP_SUB_EVENT: startEvent(); break;

    case FBMAP_SUB_FIGHT: slideHudOut(FBMAP_SUB_HUD_OUT_FIGHT, FBMAP_SUB_CLOUD_IN); break;
    case FBMAP_SUB_CLOUD_IN:
      setTouchEnabled(false);
      mEvents.removePanel();
      mHud.remove();
      mFight.closeClouds(goTo(FBMAP_SUB_CLEAR_CELL));
      mSubStat = FBMAP_SUB_CLOUD_IN_WAIT;
      break;
    case FBMAP_SUB_CLEAR_CELL:
      mCells[mPos].remove();
      mSubStat = FBMAP_SUB_OPEN_FIGHT;
      break;
    case FBMAP_SUB_OPEN_FIGHT: openFight(); break;
    case FBMAP_SUB_CLOUD_GONE:
      mFight.removeClouds();
      mSubStat = FBMAP_SUB_EVENT_DONE;
      break;

    case FBMAP_SUB_EVENT_DONE:
      // For a fight, this sub-state comes round each frame until the battle is over, and
      // `BoardFight` sends the report in place of `sendEventDone`.
      if (isFightEvent(mEventCode)) return driveFight();
      mRun.sendEventDone();
      mSubStat = FBMAP_SUB_STEP_IN;
      break;
    case FBMAP_SUB_STEP_IN:
      mEvents.SetBgColor(kWhite);
      mSubStat = mParty.stepIn(mPos, goTo(FBMAP_SUB_AFTER)) ? FBMAP_SUB_STEP_IN_WAIT : FBMAP_SUB_AFTER;
      break;
    case FBMAP_SUB_AFTER:
      setTouchEnabled(true);
      // Holds when there are no closing lines; otherwise `slideHudOut` replaces it.
      mSubStat = FBMAP_SUB_TURN_END;
      if (mDialogs.HasDialog(cue(DialogCue::kAfter))) slideHudOut(FBMAP_SUB_HUD_OUT_AFTER, FBMAP_SUB_DIALOG_AFTER);
      break;
    case FBMAP_SUB_DIALOG_AFTER: startDialog(cue(DialogCue::kAfter), FBMAP_SUB_DIALOG_DONE); break;
    case FBMAP_SUB_DIALOG_DONE: mSubStat = FBMAP_SUB_TURN_END; break;
    case FBMAP_SUB_TURN_END: endTurn(); break;
    case FBMAP_SUB_NEXT_TURN: mSubStat = mRun.hasEnded() ? FBMAP_SUB_END : FBMAP_SUB_TURN; break;
    case FBMAP_SUB_END:
      mSubStat = FBMAP_SUB_END_SHOWN;
      showEndScreen(
          mUiGroup, mRun, [this] { menuNextFbCallback(); }, [this] { callQuitFbCallback(); });
      break;
    default: break;
  }
}

void VantoGUIFbMap::startTurn() {
  if (mRun.hasEnded()) {
    mSubStat = FBMAP_SUB_END;
  } else {
    slideHudIn(FBMAP_SUB_HUD_IN, FBMAP_SUB_TURN_READY);
  }
}

void VantoGUIFbMap::arrive() {
  // Without a leader no face appears and no callback would come, so that wait is skipped.
  const bool surprised = showsFace(mEventCode) && mParty.showFace(goTo(FBMAP_SUB_ARRIVE_WAIT));
  mSubStat = surprised ? FBMAP_SUB_FACE : FBMAP_SUB_ARRIVE_WAIT;
}

void VantoGUIFbMap::awaitArrival() {
  // After a walk this is the reply to it, so the position read below is the server's.
  if (!mRun.answered()) return;
  mParty.removeFace();
  if (const int granted = std::clamp(mRun.position(), 0, mCells.size() - 1); granted != mPos) {
    // The server refused the walk: the party goes back to where it really stands.
    mPos = granted;
    mEventCode = mRun.eventAt(mPos);
    mParty.InitTeam(mPos);
    mCamera.setViewOffsetInDuration(mMap.cells()[mPos].main, 0);
    mSubStat = mRun.isEventDone() ? FBMAP_SUB_TURN : FBMAP_SUB_ARRIVE;
  } else if (mDialogs.HasDialog(cue(DialogCue::kBefore))) {
    slideHudOut(FBMAP_SUB_HUD_OUT_DIALOG, FBMAP_SUB_DIALOG_BEFORE);
  } else {
    mSubStat = FBMAP_SUB_CLASSIFY;
  }
}

void VantoGUIFbMap::classify() {
  switch (eventRoute(mEventCode)) {
    case EventRoute::HudThenPicture: slideHudIn(FBMAP_SUB_HUD_IN_EVENT, FBMAP_SUB_CG); break;
    case EventRoute::Picture: mSubStat = FBMAP_SUB_CG; break;
    case EventRoute::Done: mSubStat = FBMAP_SUB_EVENT_DONE; break;
  }
}

void VantoGUIFbMap::startEvent() {
  if (isFightEvent(mEventCode)) {
    mSubStat = FBMAP_SUB_FIGHT;
    return;
  }
  // Digging is something the player does between two throws, and the server hears nothing of it.
  const bool dug = eventGroup(mEventCode) == EventGroup::EVENT_DIG;
  mSubStat = FBMAP_SUB_EVENT_PLAY;
  // A dig gets here from the dig button: on arrival code 10 is routed to FBMAP_SUB_EVENT_DONE, and
  // the dig itself returns to FBMAP_SUB_TURN_READY, which gives the go button back.
  mEvents.CallEvent(mPos, mEventCode, goTo(dug ? FBMAP_SUB_TURN_READY : FBMAP_SUB_EVENT_DONE));
}

void VantoGUIFbMap::openFight() {
  // The clouds move to the parent before `open` hides the board. If they are gone, the battle is
  // driven from the next frame on; otherwise once they have parted.
  mSubStat = mFight.partClouds(goTo(FBMAP_SUB_CLOUD_GONE)) ? FBMAP_SUB_CLOUD_OUT_WAIT : FBMAP_SUB_EVENT_DONE;
  mFight.open();
}

void VantoGUIFbMap::driveFight() {
  const BoardFight::Outcome outcome = mFight.drive();
  if (outcome == BoardFight::Outcome::Running) return;
  // Set before `leave`, so that the turn can go on from here if the server does not end the run.
  mSubStat = FBMAP_SUB_STEP_IN;
  if (outcome == BoardFight::Outcome::Lost) return leave(Leaving::Forced);
  Audio::playMusic(kMusic);
}

void VantoGUIFbMap::endTurn() {
  // The reply to the event or the fight report must be in before the next sub-state asks whether
  // the run has ended.
  if (!mRun.answered()) return;
  // A raid's replies only replace the role record; nothing tells the HUD.
  if (mRun.isRaid()) mHud.SetUserData();
  // `ShowNotice` replaces this with FBMAP_SUB_NOTICE and sets it again when the notice closes.
  mSubStat = FBMAP_SUB_NEXT_TURN;
  if (eventGroup(mEventCode) != EventGroup::EVENT_FIGHT_NOTICE) return;
  ShowNotice(TEXT_COMPANION_FREED, FBMAP_SUB_NEXT_TURN);
  mParty.InitTeam(mPos);
}

void VantoGUIFbMap::showHud(std::string_view entrance, Callback onShown) {
  setTouchEnabled(false);
  mDie.attach(mHud.show(mUiGroup, entrance, std::move(onShown)));
}

// With the HUD already there the slide is passed over and `next` begins on the next frame.
// Otherwise touch comes back when the slide ends.
void VantoGUIFbMap::slideHudIn(FbMapSub waiting, FbMapSub next) {
  const auto callUIActionIn = [this, next] {
    mSubStat = next;
    setTouchEnabled(true);
  };
  mSubStat = mHud.isShown() ? next : waiting;
  if (!mHud.isShown()) showHud("In", callUIActionIn);
  SetBtnGo(false);
}

void VantoGUIFbMap::slideHudOut(FbMapSub waiting, FbMapSub next) {
  const auto callUIActionEnd = [this, next] {
    mSubStat = next;
    setTouchEnabled(true);
  };
  mSubStat = mHud.isShown() ? waiting : next;
  if (!mHud.isShown()) return;
  setTouchEnabled(false);
  mHud.hide(callUIActionEnd);
}

// Panning goes with the button, so the map stays put while a turn plays out.
void VantoGUIFbMap::SetBtnGo(bool enable) {
  mHud.SetBtnGo(enable);
  mMap.setTouch(enable);
}

void VantoGUIFbMap::ShowNotice(int row, FbMapSub next) {
  // No callback is given: touch, switched off by `showHud`, comes back when the notice closes.
  if (!mHud.isShown()) showHud("In", {});
  SetBtnGo(false);
  mSubStat = FBMAP_SUB_NOTICE;
  mHud.ShowNotice(row, [this, next] {
    mSubStat = next;
    SetBtnGo(true);
    setTouchEnabled(true);
  });
}

void VantoGUIFbMap::startDialog(const DialogCue& cue, FbMapSub next) {
  // With an empty batch this alone moves the turn on. Otherwise the screen leaves FBMAP_STAT_RUN,
  // and `next` waits until the last line is tapped away.
  mSubStat = next;
  mDialogs.begin(cue);
  if (!mDialogs.NextDialog()) return;
  mHud.remove();
  setTouchEnabled(true);
  mEvents.SetBgColor(kDimmed);
  settle(FBMAP_STAT_DIALOG);
}

void VantoGUIFbMap::PressDialog() {
  if (mStat != FBMAP_STAT_DIALOG || mDialogs.PressDialog()) return;
  CloseDialog();
  // FBMAP_SUB_BUILD marks the intro, spoken before the heroes are placed, so the team comes next.
  settle(mSubStat == FBMAP_SUB_BUILD ? FBMAP_STAT_TEAM : FBMAP_STAT_RUN);
}

void VantoGUIFbMap::CloseDialog() {
  RemoveHand();
  mDialogs.CloseDialog();
  mEvents.SetBgColor(kWhite);
}

BoardHud::Handlers VantoGUIFbMap::hudHandlers() {
  return {.go = [this](const Touch& touch) { menuPressCardCallback(touch); },
          .cloud = [this] { menuPressFabaoCallback(); },
          .chosenSteps = [this](int steps) { menuPressFabaoJinDouCallback(steps); },
          .dig = [this] { menuPressFabaoDigCallback(); },
          .next = [this] { menuNextFbCallback(); },
          .quit = [this] { callQuitFbCallback(); }};
}

// When there is not, it offers more.
bool VantoGUIFbMap::hasHealthToGo() {
  // Health matters just on a stop cell: 4 there is too little, 5 is enough, and on other cells
  // even 0 will do.
  if (mHud.hp() > kLowHealth || !CUserData::CheckEventStop(mRun.eventAt(mPos))) return true;
  mShop.offerHealth();
  return false;
}

// A press starts the die rolling, lifting the finger throws it, and sliding off the pane takes the
// throw back. Touches that did not start a roll are dropped.
void VantoGUIFbMap::menuPressCardCallback(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    if (!isIdle() || !hasHealthToGo()) return;
    SetBtnGo(false);
    setTouchEnabled(false);
    mDie.PressBtnGo();
  } else if (!mDie.isRolling()) {
    return;
  } else if (touch.phase == TouchPhase::Ended) {
    releaseDie();
  } else if (touch.phase == TouchPhase::Cancelled || !mHud["paneGo"].contains(touch.position)) {
    mDie.cancel();
    setTouchEnabled(true);
    SetBtnGo(true);
  }
}

void VantoGUIFbMap::releaseDie() {
  playClick();
  if (mUserData.GetTeachStep() <= TEACH_STEP_HUB_HARVEST) CUserData::SetHandOff(mHud["paneGo"]);
  // The steps of a throw come from the server's record, so the die does not land before the last
  // reply is in.
  if (mRun.answered()) return mDie.release();
  mUserData.ShowLoading(false);
  mSubStat = FBMAP_SUB_WAIT_SERVER;
}

void VantoGUIFbMap::menuPressFabaoCallback() {
  playClick();
  if (mHud.dice() <= 0) return mShop.offerDice();
  mHud.toggleStepChoice();
}

void VantoGUIFbMap::menuPressFabaoJinDouCallback(int steps) {
  playClick();
  if (!isIdle()) return;
  mHud["paneJindouyun"].active(false);
  RunGo(steps);
  mHud.showChosenSteps(steps);
}

void VantoGUIFbMap::menuPressFabaoDigCallback() {
  playClick();
  if (!isIdle()) return;
  if (mCells[mPos].mCellDig || eventGroup(mEventCode) != EventGroup::EVENT_DIG) {
    return ShowNotice(TEXT_NOTHING_TO_DIG, FBMAP_SUB_IDLE);
  }
  SetBtnGo(false);
  mSubStat = FBMAP_SUB_CG;
}

void VantoGUIFbMap::menuNextFbCallback() {
  if (mRun.isRaid() && mHud.hp() <= 0) return mUserData.ShowNotice("No Hp");
  mStat = FBMAP_STAT_NEXT_FB;
}

void VantoGUIFbMap::RunGo(int chosenSteps) {
  Director::get().setTimeScale(1);
  const bool chosen = chosenSteps != kThrownSteps;
  // A chosen number is cut at the first stop cell, while a thrown one is taken as the server's
  // record gives it.
  const int steps = chosen ? mRun.stepsUntilStop(mPos, chosenSteps) : mRun.nextSteps();
  // Only the walk stops at the last cell; the server is told the steps as they were chosen, and walks as far.
  const int target = mPos + std::min(steps, mCells.size() - 1 - mPos);
  // On a board of 12 cells, 5 steps from cell 10 give a target of 11. From cell 11 the target is
  // 11 too, so there is no walk and the button comes back.
  if (!hasHealthToGo() || target <= mPos) {
    mSubStat = FBMAP_SUB_TURN_READY;
    return;
  }

  // An empty party ends its walk inside `walk`, and `onWalkEnd` must be the last to write the
  // sub-state.
  mSubStat = FBMAP_SUB_WALK;
  SetBtnGo(false);
  // `mPos` names the target from here on, while the heroes are still walking; `awaitArrival`
  // corrects it if the server disagrees.
  const int from = std::exchange(mPos, target);
  mParty.walk(from, mPos,
              {.onCellReached = [this, cell = mPos] { mEvents.EatBall(cell); }, .onWalkEnd = [this] { onWalkEnd(); }});
  if (chosen) return mRun.sendChosenWalk(steps);
  mRun.sendWalk();
}

void VantoGUIFbMap::onWalkEnd() {
  mEventCode = mRun.eventAt(mPos);
  mSubStat = FBMAP_SUB_ARRIVE;
}

void VantoGUIFbMap::RecvItems(const NetObjectPtr& reply) {
  // A reply without "Hp" keeps the value on show.
  mHud.SetHp(reply->intOr("Hp", mHud.hp()));
  mHud.restartCountdown(GetSfsInt(reply, "HpReTime"));
}

void VantoGUIFbMap::ShowDelHp(const NetObjectPtr& reply) {
  const int code = GetSfsInt(reply, "code");
  if (code == RET_HP_LOW) mUserData.ShowNotice(mUserData.text(TEXT_HP_LOW_NOTICE));
  if (code == 0 && ContainsKey(reply, "DelHp")) mHud.showHpLoss(GetSfsInt(reply, "DelHp"));
}

}  // namespace velk
