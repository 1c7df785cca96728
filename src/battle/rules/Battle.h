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
  // Two sides that cannot hurt each other would go on for ever. The heroes lose a wave that lasts this long.
  static constexpr int kMaxRounds = 100;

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
  bool mEnemiesDown = true;                 // which side FIGHT_SUB_SIDE_DOWN looks at
  std::array<bool, kSlotCount> mPending{};  // the unit's action of this round has not ended, or not begun
  std::array<bool, kSlotCount> mPlaying{};  // it is being played back
  bool mTicked = false;                     // the buffs have ticked at this round's end
};

}  // namespace velk
