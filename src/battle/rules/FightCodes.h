// The states and results of a fight, as its owners see them.
#pragma once

namespace velk {

enum FightStat : int {
  FIGHT_STAT_NEW = 1,
  FIGHT_STAT_MOVE_IN = 2,
  FIGHT_STAT_ROUND_START = 3,
  FIGHT_STAT_TURNS = 4,
  FIGHT_STAT_SWITCH = 6,
  FIGHT_STAT_WAVE = 7,
  FIGHT_STAT_OVER = 8,
  FIGHT_STAT_REPORTED = 9,  // set by the owner
  FIGHT_STAT_CLOSED = 10,   // set by the result screen
};

// The sub-states of FIGHT_STAT_TURNS.
enum FightTurnsSub : int {
  FIGHT_SUB_HEROES = 0,
  FIGHT_SUB_ENEMIES = 1,
  FIGHT_SUB_ENEMIES_DONE = 2,
  FIGHT_SUB_TO_WAVES = 3,
  FIGHT_SUB_HEROES_DONE = 4,
};

// The sub-states of FIGHT_STAT_SWITCH.
enum FightSwitchSub : int {
  FIGHT_SUB_TO_HEROES = 0,
  FIGHT_SUB_TO_ENEMIES = 1,
  FIGHT_SUB_SIDE_DOWN = 2,
  FIGHT_SUB_WAIT = 3,
  FIGHT_SUB_ROUND_END = 4,
  FIGHT_SUB_NEW_ROUND = 5,
};

enum FightResult : int { FIGHT_RESULT_NONE = 0, FIGHT_RESULT_WIN = 1, FIGHT_RESULT_LOSE = 2 };

// The teach steps at which the tutorial fight does something of its own.
enum Lesson : int {
  kLessonOpening = 0,
  kLessonTap = 2,
  kLessonSwipeUp = 5,
  kLessonFlight = 7,  // an enemy runs away
  kLessonSwipeDown = 12,
  kLessonItem = 13,
  kLessonFinish = 14,
};

// The hero that the lessons are given with.
inline constexpr int kPupilSlot = 1;

// The lessons that ask for a gesture on the pupil's card.
constexpr bool isCardLesson(int step) {
  return step == kLessonTap || step == kLessonSwipeUp || step == kLessonSwipeDown || step == kLessonFinish;
}

// The counters that go into the owner's report.
struct FightTally {
  int mRound = 0;      // rounds begun in the current wave
  int mHpRemain = 0;   // the heroes' health when a side fell
  int mAttackAll = 0;  // damage dealt by both sides
  int mHpAdd = 0;      // health restored by both sides' skills
};

}  // namespace velk
