/*
 * Plays the stages in order, each through persevere, which prepares in the hub before every try
 * and counts the lost ones. A stage that stays lost ends the campaign, while a lost team dungeon
 * or tower floor only ends that side trip. The attempts rely on starting in a settled hub and
 * return there themselves, won or lost.
 */
#include "support/campaign/Pilgrim.h"

#include "support/board/BoardPlay.h"
#include "support/campaign/Chores.h"
#include "support/campaign/Pupil.h"
#include "support/fighting/Fighting.h"

namespace velk {
namespace {

constexpr int kStagesPerChapter = 4;
constexpr int kTries = 3;
// Enough for the longest board, and for a team dungeon.
constexpr int kHealthToSetOut = 30;
constexpr int kRestMinutes = 10;
constexpr float kLongestTeamFight = 900;
// In stages cleared.
constexpr int kTeamDungeonAfter = 6;
constexpr int kTowerAfter = 12;

}  // namespace

const Pilgrim::Diary& Pilgrim::playCampaign() {
  playTutorial(mPlayer);
  closePanel(mPlayer, "btnQuJingClose");
  // The tutorial's last dungeon is the first stage.
  mDiary.stagesCleared = mPlayer.user().GetFbBigMaxCount();
  while (mDiary.stagesCleared < kStages && persevere(&Pilgrim::playNewestStage)) {
    ++mDiary.stagesCleared;
    // The bool adds one for a win and nothing for giving up.
    if (mDiary.stagesCleared == kTeamDungeonAfter) mDiary.teamDungeons += persevere(&Pilgrim::playTeamDungeon);
    if (mDiary.stagesCleared != kTowerAfter) continue;
    while (mDiary.towerFloors < kTowerFloors && persevere(&Pilgrim::playTowerFloor)) ++mDiary.towerFloors;
  }
  return mDiary;
}

// Giving up therefore adds kTries defeats to the diary, and a win at the second try adds one.
bool Pilgrim::persevere(bool (Pilgrim::*attempt)()) {
  for (int tries = 0; tries < kTries; ++tries) {
    prepare();
    if ((this->*attempt)()) return true;
    ++mDiary.defeats;
  }
  return false;
}

void Pilgrim::prepare() {
  restIfTired();
  collectGifts(mPlayer);
  gatherHeroes(mPlayer);
  if (mHabit == Habit::Cultivates) cultivateParty(mPlayer);
}

void Pilgrim::restIfTired() {
  // Health of 30 sets out and 29 rests. It is read again after each skip of ten minutes and
  // restart.
  while (mPlayer.user().roleInt("Hp") < kHealthToSetOut) {
    mDiary.minutesRested += kRestMinutes;
    settleInHub(mPlayer.skip(kRestMinutes * 60).restart());
  }
}

bool Pilgrim::playNewestStage() {
  // The count of cleared stages is also the index of the next one: after 6, 6 % 4 picks button 2
  // of its chapter.
  mPlayer.tap("btnFuben").tap(fmt::format("btnJqFbIndex{}", mDiary.stagesCleared % kStagesPerChapter));
  // The same button names serve on both levels of the map, so the back button must show before
  // btnJqFbIndex0 is tapped again.
  mPlayer.waitFor("btnUiWorldFbBack").tap("btnJqFbIndex0").tap("btnEnterFb").waitForState(GAME_STAT_FB);
  const bool cleared = playBoard(mPlayer);
  if (cleared) leaveEndScreen(mPlayer);
  settleInHub(mPlayer);
  return cleared;
}

// As the guest of a leader who sets out unasked.
bool Pilgrim::playTeamDungeon() {
  mPlayer.tap("btnFuben").tap("btnWorldFb1").waitFor("btnJqFbIndex0/imgJqFbTeam").tap("btnJqFbIndex0");
  mPlayer.waitFor("btnTeamFbCreate").tap("btnJqFbIndex0").waitForState(GAME_STAT_TEAM_FIGHT, 3 * Player::kPatience);
  mPlayer.waitUntil([] { return bool(fightOnScreen()); });
  const auto fight = fightOnScreen();
  mPlayer.waitUntil([&] { return fight->GetStat() == FIGHT_STAT_REPORTED; }, kLongestTeamFight);
  // Read before leaveFight takes the fight off the screen.
  const bool won = fight->GetResult() == FIGHT_RESULT_WIN;
  leaveFight(mPlayer);
  settleInHub(mPlayer);
  return won;
}

bool Pilgrim::playTowerFloor() {
  mPlayer.tap("btnWdd").tap("btnFight");
  const bool won = playFight(mPlayer) == FIGHT_RESULT_WIN;
  leaveFight(mPlayer);
  closePanel(mPlayer, "btnWddQuit");
  return won;
}

}  // namespace velk
