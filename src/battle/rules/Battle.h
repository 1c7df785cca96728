// A fight's state machine: whose turn it is, when a round ends, and when the fight does.
#pragma once

#include "battle/rules/FightItems.h"
#include "battle/rules/Turns.h"
#include "battle/rules/Waves.h"

namespace velk {

// Each round the heroes act and then the enemies. An action is resolved as soon as it is chosen; the round moves on
// when the listener has played it back.
class Battle {
 public:
  // Two sides that cannot hurt each other would go on for ever, and so would heals that outpace the blows. The heroes
  // lose a wave in which, for this many rounds, no unit has fallen and neither side's health has reached a new low.
  // That is well above the longest cycle: an enemy in the back casts every eight rounds, a hero with the slowest gain
  // every five, and no buff lasts more than six.
  static constexpr int kStallRounds = 30;

  Battle(const GameTables& tables, BattleListener& listener) : mField(tables, listener), mListener(listener) {}

  // Builds the first waves, which then walk in. `role` is the player's record, with the party.
  void Init(FightDescription description, const NetObjectPtr& role);
  // The walk-in is over.
  void StartPlay() { enter(FIGHT_STAT_ROUND_START); }
  // One step a frame; returns the state.
  int DoLogic();

  // The playback of the slot's action has ended. Without a slot, only looks at who is still to act.
  void callActionEnd(int slot = kNoSlot);
  // A pause that the listener was asked for has passed.
  void callSideEnd(FightTurnsSub next) { enter(FIGHT_STAT_TURNS, next); }

  // The player's turn for a hero who may still act. A command must have passed Turns::canObey.
  void command(int slot, Command command);
  bool useItem(int index, int slot);

  int stat() const { return mStat; }
  int subStat() const { return mSubStat; }
  void SetStat(int stat) { mStat = stat; }
  void skipToNextWave() { enter(FIGHT_STAT_WAVE); }
  int GetResult() const { return mResult; }
  // Waves that the heroes lost for want of progress.
  int stalledWaves() const { return mStalledWaves; }
  // "nhp" and "nsp" with each hero's id: its health and special points.
  NetObjectPtr GetNpcObj();

  Battlefield& field() { return mField; }
  const FightDescription& description() const { return mDescription; }
  const Waves& waves() const { return mWaves; }
  const FightItems& items() const { return mItems; }

 private:
  void enter(FightStat stat, int subStat = 0);
  void pause(float seconds, FightTurnsSub next);

  void startFirstRound();
  bool CalSetNewRound();

  void runTurns();
  void playHeroes();
  bool PlayFight();
  void playAutomatic(int slot);
  void play(int slot, const std::optional<ActionScript>& action);
  void passOver(Side side);
  void SetNpcActionEnd(int slot);

  void runSwitch();
  void sideFalls();
  void endRound();
  void handToEnemies();
  void checkFallenSide();
  void changeRound();
  void watchProgress(bool fresh);
  void leaveWave(float seconds);
  void changeWave();
  void finish(FightResult result);

  int CalGetHerosActive() const;
  int CalGetNextActiveNpc() const;
  bool CheckFightEnd() const;
  bool anyPending(Side side) const;
  bool anyPlaying() const;
  bool isShowing() const;

  Battlefield mField;
  BattleListener& mListener;
  FightDescription mDescription;
  Waves mWaves{mField, mDescription};
  FightItems mItems;

  int mStat = FIGHT_STAT_NEW;
  int mSubStat = 0;
  int mResult = FIGHT_RESULT_NONE;
  bool mEnemiesDown = true;    // which side FIGHT_SUB_SIDE_DOWN looks at
  bool mHeroesGaveUp = false;  // the wave ends as if the heroes had fallen
  int mStalledWaves = 0;
  // Of this wave, by side: the fewest units standing and the lowest health, and the rounds since either fell.
  std::array<int, 2> mFewestStanding{};
  std::array<int, 2> mLowestHealth{};
  int mRoundsWithoutProgress = 0;
  std::array<bool, kSlotCount> mPending{};  // the unit's action of this round has not ended, or not begun
  std::array<bool, kSlotCount> mPlaying{};  // it is being played back
  bool mTicked = false;                     // the buffs have ticked at this round's end
};

}  // namespace velk
