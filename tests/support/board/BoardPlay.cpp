/*
 * Drives the board by polling: finishTurn gives one answer per look at the screen until the board
 * rests, ends or is gone, and throwDie starts the next round of that. playTurn joins the two, and
 * the longer routines repeat it under a cap on turns. finishTurn comes before the first throw
 * because the board may open with a dialog or an event still waiting.
 */
#include "support/board/BoardPlay.h"

#include "net/BrevaneServer.h"
#include "support/fighting/Fighting.h"

namespace velk {
namespace {

constexpr float kLongestTurn = 120;
// Every throw goes at least one cell further.
constexpr int kMostTurns = 30;
constexpr Vec2 kOpenGround{320, 600};

bool isAt(const Player& player, FbMapSub sub) {
  const auto* board = player.screen<VantoGUIFbMap>();
  return board && board->stat() == FBMAP_STAT_RUN && board->subStat() == sub;
}

void tapIfOffered(Player& player, const std::string& button) {
  if (player.canTap(button)) player.tap(button);
}

// Gives at most one kind of answer per call and returns at once when nothing is asked, so
// finishTurn can call it at every look.
void answerBoard(Player& player, const VantoGUIFbMap& board) {
  if (board.stat() == FBMAP_STAT_DIALOG) {
    player.tapAt(kOpenGround);
  } else if (board.subStat() == FBMAP_SUB_NOTICE) {
    player.tap("btnNoticeOk");
  } else if (board.subStat() == FBMAP_SUB_EVENT_PLAY) {
    for (int bag = 0; bag < 5; ++bag) tapIfOffered(player, fmt::format("btnBag{}", bag));
  } else if (player.user().mGameLayer->child(TAG_FIGHT)) {
    playFight(player);
    // A fight that is still on screen three frames after its end has to be left by hand.
    if (player.step(3); fightOnScreen()) leaveFight(player);
  }
}

}  // namespace

void enterDungeon(Player& player, int index) {
  BrevaneServer& server = BrevaneServer::getSingleton();
  server.sendEnterFbRequest(index);
  server.screens().mWorld.lock()->SetStat(WORLD_STAT_ENTER_FB);
  player.waitForState(GAME_STAT_FB);
}

void enterRaid(Player& player) {
  BrevaneServer::getSingleton().sendEnterShanzhaiRequest(makeObject({{"p", 0}}));
  player.waitForState(GAME_STAT_FB);
}

void finishTurn(Player& player) {
  const auto settled = [&] {
    if (const auto* board = player.screen<VantoGUIFbMap>()) answerBoard(player, *board);
    // The last condition covers a lost fight, after which there is no board to come to rest.
    return isAt(player, FBMAP_SUB_IDLE) || isAt(player, FBMAP_SUB_END_SHOWN) || player.user().mGameStat != GAME_STAT_FB;
  };
  player.waitUntil(settled, kLongestTurn);
}

void throwDie(Player& player) {
  if (player.shown("btnFight")) player.tap("btnFight");
  // The pane taking touches again also counts, for a throw that leaves the board idle.
  player.tap("paneGo").waitUntil([&] { return !isAt(player, FBMAP_SUB_IDLE) || player.canTap("paneGo"); });
}

void playTurn(Player& player) {
  throwDie(player);
  finishTurn(player);
}

bool playBoard(Player& player) {
  finishTurn(player);
  // finishTurn has just run at each check, so any state but idle means that the board is over. A
  // board still idle after the last turn gives false.
  for (int turn = 0; turn < kMostTurns && isAt(player, FBMAP_SUB_IDLE); ++turn) playTurn(player);
  return isAt(player, FBMAP_SUB_END_SHOWN);
}

void leaveEndScreen(Player& player) { player.tap("btnUiFbEndQuit").waitForHub(); }

void playNewPlayerRoad(Player& player) {
  player.tap("paneStory0");
  playFight(player);
  player.tap("paneStory1").tap("btnInputNameRand").tap("btnInputNameOk").waitForState(GAME_STAT_FB);
  finishTurn(player);
  for (int turn = 0; turn < kMostTurns && !player.shown("btnFbQuit"); ++turn) playTurn(player);
  player.tap("btnFbQuit").waitForHub();
}

}  // namespace velk
