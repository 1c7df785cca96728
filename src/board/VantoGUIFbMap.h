// The dungeon board: one dungeon or one raid, turn by turn. This class is the state machine; its members do the work.
#pragma once

#include "board/BoardCells.h"
#include "board/BoardDialogs.h"
#include "board/BoardFight.h"
#include "board/BoardParty.h"
#include "board/BoardRun.h"
#include "board/events/CellEvents.h"
#include "board/hud/BoardHud.h"
#include "board/hud/BoardShop.h"
#include "board/hud/Die.h"
#include "net/Screens.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

// The coarse states of the board, and DoLogic() gives one back each frame. Within FBMAP_STAT_RUN
// the finer step is held by FbMapSub.
enum FbMapStat : int {
  FBMAP_STAT_CURTAIN = 0,
  FBMAP_STAT_WAIT_ENTRY = 1,
  FBMAP_STAT_BUILD = 2,
  FBMAP_STAT_DIALOG = 3,
  FBMAP_STAT_TEAM = 4,
  FBMAP_STAT_FADE = 5,
  FBMAP_STAT_DROP_IN = 6,
  FBMAP_STAT_START = 7,
  FBMAP_STAT_RUN = 8,
  FBMAP_STAT_NEXT_FB = 9,  // asks for a fresh board
  FBMAP_STAT_LEAVING = 10,
  FBMAP_STAT_LEAVE = 11,  // asks for the hub
};

// The steps of FBMAP_STAT_RUN, in the order of a turn.
enum FbMapSub : int {
  // The listing follows a turn, but the numbers don't: FBMAP_SUB_TURN_READY is 22 and the idle
  // step after it is 3. Name the next step outright; adding one to a value or comparing values
  // with < gives no sensible order.
  FBMAP_SUB_BUILD = 0,
  FBMAP_SUB_TURN = 1,
  FBMAP_SUB_HUD_IN = 2,
  FBMAP_SUB_TURN_READY = 22,
  FBMAP_SUB_IDLE = 3,
  FBMAP_SUB_WAIT_SERVER = 11,
  FBMAP_SUB_WALK = 4,
  FBMAP_SUB_ARRIVE = 5,
  FBMAP_SUB_FACE = 56,
  FBMAP_SUB_ARRIVE_WAIT = 57,
  FBMAP_SUB_HUD_OUT_DIALOG = 54,
  FBMAP_SUB_DIALOG_BEFORE = 55,
  FBMAP_SUB_CLASSIFY = 52,
  FBMAP_SUB_HUD_IN_EVENT = 53,
  FBMAP_SUB_CG = 51,
  FBMAP_SUB_CG_SHOWN = 30,
  FBMAP_SUB_EVENT = 31,
  FBMAP_SUB_EVENT_PLAY = 6,
  FBMAP_SUB_FIGHT = 81,
  FBMAP_SUB_HUD_OUT_FIGHT = 82,
  FBMAP_SUB_CLOUD_IN = 70,
  FBMAP_SUB_CLOUD_IN_WAIT = 71,
  FBMAP_SUB_CLEAR_CELL = 72,
  FBMAP_SUB_OPEN_FIGHT = 73,
  FBMAP_SUB_CLOUD_OUT_WAIT = 74,
  FBMAP_SUB_CLOUD_GONE = 8,
  FBMAP_SUB_EVENT_DONE = 80,
  FBMAP_SUB_STEP_IN = 12,
  FBMAP_SUB_STEP_IN_WAIT = 13,
  FBMAP_SUB_AFTER = 20,
  FBMAP_SUB_HUD_OUT_AFTER = 21,
  FBMAP_SUB_DIALOG_AFTER = 14,
  FBMAP_SUB_DIALOG_DONE = 15,
  FBMAP_SUB_TURN_END = 100,
  FBMAP_SUB_NOTICE = 16,
  FBMAP_SUB_NEXT_TURN = 17,
  FBMAP_SUB_END = 18,
  FBMAP_SUB_END_SHOWN = 19,
};

class VantoGUIFbMap : public Layer, public BoardScreen {
 public:
  explicit VantoGUIFbMap(CUserData& userData);

  // One frame; gives the state after it.
  int DoLogic();

  FbMapStat stat() const { return mStat; }
  // Tells where a turn stands while stat() is FBMAP_STAT_RUN. In other states it holds whatever
  // step was last set, because settle() doesn't touch it.
  FbMapSub subStat() const { return mSubStat; }
  int cell() const { return mPos; }
  const BoardMap& map() const { return mMap; }
  const BoardParty& party() const { return mParty; }

  // Replies from the net go straight to the member concerned without a look at mStat or mSubStat,
  // so that member has to cope with one arriving at any point of a turn.
  void RecvShop(const NetObjectPtr& reply) override { mShop.RecvShop(reply); }
  void RecvChongzhi(const NetObjectPtr& reply) override { mShop.RecvChongzhi(reply); }
  void RecvItems(const NetObjectPtr& reply) override;
  void NetShowFightRank(const NetObjectPtr& reply) override { mFight.showRank(reply); }
  void NetShowFightScore() override { mFight.showScore(); }
  void ShowDelHp(const NetObjectPtr& reply) override;
  void SetShaizi(int dice) override { mHud.SetShaizi(dice); }
  void SetHp(int hp) override { mHud.SetHp(hp); }
  void SetYuanbao(int ingots) override { mHud.SetYuanbao(ingots); }

 protected:
  void onExit() override;

 private:
  using Callback = std::function<void()>;

  // Entering and leaving.
  void settle(FbMapStat stat) { mStat = mSavedStat = stat; }
  void build();
  void raiseCurtain();
  void dropIn();
  // Going through settle() also makes FBMAP_STAT_RUN the state to return to if leaving is refused.
  // The step within the turn stays as it is.
  void CallGotoGameStat() { settle(FBMAP_STAT_RUN); }
  void leave(Leaving how);
  void awaitLeave();

  // A turn.
  void runTurn();
  // Gives a callback that moves the turn on when some animation or dialog ends. It sets mSubStat
  // whatever the step is by then, and a second call does no more than set it again. It holds a
  // bare `this`, so it must not be called after the board is gone.
  Callback goTo(FbMapSub next) {
    return [this, next] { mSubStat = next; };
  }
  void startTurn();
  void arrive();
  void awaitArrival();
  void classify();
  void startEvent();
  void openFight();
  void driveFight();
  void endTurn();

  // The HUD and the dialogs.
  void showHud(std::string_view entrance, Callback onShown);
  void slideHudIn(FbMapSub waiting, FbMapSub next);
  void slideHudOut(FbMapSub waiting, FbMapSub next);
  void SetBtnGo(bool enable);
  void ShowNotice(int row, FbMapSub next);
  // Takes mPos and mEventCode as they are at the call, so make the cue after both have been set
  // for the cell in question.
  DialogCue cue(DialogCue::Time time) const { return {mPos, mEventCode, time}; }
  void startDialog(const DialogCue& cue, FbMapSub next);
  void PressDialog();
  void CloseDialog();
  void RemoveHand() { removeChild(TAG_HAND); }

  // The player's moves.
  BoardHud::Handlers hudHandlers();
  // Both parts are needed: mSubStat can still read FBMAP_SUB_IDLE after mStat has moved on from
  // the run.
  bool isIdle() const { return mStat == FBMAP_STAT_RUN && mSubStat == FBMAP_SUB_IDLE; }
  bool hasHealthToGo();
  void menuPressCardCallback(const Touch& touch);
  void releaseDie();
  void menuPressFabaoCallback();
  void menuPressFabaoJinDouCallback(int steps);
  void menuPressFabaoDigCallback();
  void menuNextFbCallback();
  void callQuitFbCallback() { leave(Leaving::Quit); }
  void RunGo(int chosenSteps);
  void onWalkEnd();

  FbMapStat mStat = FBMAP_STAT_CURTAIN;
  // settle() writes it together with mStat. A state put into mStat alone is therefore passing and
  // doesn't become the fallback.
  FbMapStat mSavedStat = FBMAP_STAT_CURTAIN;  // to fall back to when leaving is refused
  // Begins at FBMAP_SUB_TURN, which is 1, and not at the zero value FBMAP_SUB_BUILD.
  FbMapSub mSubStat = FBMAP_SUB_TURN;
  int mPos = 0;
  int mEventCode = 0;

  CUserData& mUserData;
  // Members are built in this order and destroyed in reverse. mEvents keeps references to mRun,
  // mMap, mCamera, mCells, mParty and mHud, so it has to stay below them.
  BoardRun mRun;
  Ui mUiGroup;
  Handle<Node> mCurtain;
  BoardMap mMap;
  BoardCamera mCamera;
  BoardCells mCells;
  BoardParty mParty;
  BoardHud mHud;
  Die mDie;
  BoardShop mShop;
  BoardDialogs mDialogs;
  CellEvents mEvents;
  BoardFight mFight;
};

}  // namespace velk
