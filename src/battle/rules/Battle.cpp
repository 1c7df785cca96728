#include "battle/rules/Battle.h"

#include <algorithm>

#include "battle/rules/Buffs.h"
#include "battle/rules/Targets.h"
#include "core/model/Saturate.h"
#include "platform/base/Log.h"

namespace velk {
namespace {

constexpr float kHandOverSeconds = 0.1f;
constexpr float kSideDownSeconds = 0.5f;
constexpr float kNoRoundSeconds = 1.5f;

}  // namespace

void Battle::Init(FightDescription description, const NetObjectPtr& role) {
  mDescription = std::move(description);
  mItems.assign(mDescription.items());
  if (!mWaves.InitData(role)) return finish(FIGHT_RESULT_LOSE);
  enter(FIGHT_STAT_MOVE_IN);
  mListener.onWaveBuilt(Side::Heroes);
  mListener.onWaveBuilt(Side::Enemies);
}

int Battle::DoLogic() {
  switch (mStat) {
    case FIGHT_STAT_ROUND_START: startFirstRound(); break;
    case FIGHT_STAT_TURNS: runTurns(); break;
    case FIGHT_STAT_SWITCH: runSwitch(); break;
    case FIGHT_STAT_WAVE: changeWave(); break;
    default: break;
  }
  return mStat;
}

void Battle::callActionEnd(int slot) {
  Log::debug("Slot {} has acted", slot);
  SetNpcActionEnd(slot);
  if (mStat != FIGHT_STAT_TURNS) return;

  if (!Targets::anyHeroLives(mField) || !Targets::anyEnemyLives(mField)) {
    sideFalls();
  } else if (anyPending(Side::Heroes)) {
    if (!anyPending(Side::Enemies)) enter(FIGHT_STAT_SWITCH, FIGHT_SUB_TO_HEROES);
  } else if (anyPending(Side::Enemies)) {
    if (mSubStat != FIGHT_SUB_ENEMIES_DONE) enter(FIGHT_STAT_SWITCH, FIGHT_SUB_TO_ENEMIES);
  } else if (CheckFightEnd()) {
    enter(FIGHT_STAT_SWITCH, FIGHT_SUB_SIDE_DOWN);
  } else {
    enter(FIGHT_STAT_SWITCH, FIGHT_SUB_ROUND_END);
    mTicked = false;
  }
}

void Battle::command(int slot, Command command) {
  if (!mField.isActive(slot)) return;
  Log::debug("Slot {} is commanded", slot);
  play(slot, Turns::obey(mField, slot, command));
}

bool Battle::useItem(int index, int slot) {
  if (!mField.isActive(slot) || !mItems.use(mField, index, slot)) return false;
  play(slot, std::nullopt);
  return true;
}

NetObjectPtr Battle::GetNpcObj() {
  const NetObjectPtr heroes = makeObject();
  for (int slot : kHeroSlots) {
    if (!mField.has(slot)) continue;
    const int id = mField.peek(slot, NPC_ATT_HERO_ID);
    heroes->put(fmt::format("nhp{}", id), mField.read(slot, NPC_ATT_HP));
    heroes->put(fmt::format("nsp{}", id), mField.read(slot, NPC_ATT_SP));
  }
  return heroes;
}

void Battle::enter(FightStat stat, int subStat) {
  mStat = stat;
  mSubStat = subStat;
}

void Battle::pause(float seconds, FightTurnsSub next) {
  mSubStat = FIGHT_SUB_WAIT;
  mListener.onPause(seconds, next);
}

void Battle::startFirstRound() {
  for (std::optional<CNpc>& unit : mField.mUnits) {
    if (unit) unit->SetActive(false);
  }
  watchProgress(true);
  enter(FIGHT_STAT_TURNS, CalSetNewRound() ? FIGHT_SUB_HEROES : FIGHT_SUB_TO_WAVES);
}

bool Battle::CalSetNewRound() {
  if (CalGetNextActiveNpc() != kNoSlot) return false;
  for (int slot : kAllSlots) {
    if (mField.has(slot)) mListener.onRoundHealth(slot, mField.read(slot, NPC_ATT_HP));
    if (!mField.isLive(slot)) continue;
    mField.unit(slot).SetActive(true);
    mPending[slot] = true;
  }
  if (!Targets::anyHeroLives(mField) || !Targets::anyEnemyLives(mField)) return false;
  for (int slot : kHeroSlots) {
    if (!mField.isLive(slot)) continue;
    Turns::AddSp(mField, slot);
    mListener.onHeroReady(slot);
  }
  ++mField.mTally.mRound;
  return true;
}

void Battle::runTurns() {
  if (mSubStat == FIGHT_SUB_TO_WAVES) {
    enter(FIGHT_STAT_WAVE);
  } else if (mSubStat == FIGHT_SUB_HEROES && mListener.isAutoFight()) {
    playHeroes();
  } else if (mSubStat == FIGHT_SUB_ENEMIES) {
    if (PlayFight()) return;
    mSubStat = FIGHT_SUB_ENEMIES_DONE;
    passOver(Side::Enemies);
  } else if (!anyPlaying()) {
    // No end is on its way: the last one came during a pause, or the unit that was still to act has fallen.
    callActionEnd();
  }
}

// All at once, so their playbacks run side by side.
void Battle::playHeroes() {
  for (int hero = CalGetHerosActive(); hero != kNoSlot && Targets::anyEnemyLives(mField); hero = CalGetHerosActive()) {
    playAutomatic(hero);
  }
  passOver(Side::Heroes);
  // The last hero's lost turn may already have ended the phase.
  if (mStat == FIGHT_STAT_TURNS) mSubStat = FIGHT_SUB_HEROES_DONE;
}

// One enemy a frame; false when none is left to act.
bool Battle::PlayFight() {
  const int attacker = CalGetNextActiveNpc();
  const int attacked = attacker == kNoSlot ? kNoSlot : Targets::CalGetRandLiveEnemyLine(mField, attacker, false);
  if (attacked == kNoSlot) {
    Log::debug("NPC action end,attacker:{},attacked:{}", attacker, attacked);
    return false;
  }
  if (!isHero(attacker)) playAutomatic(attacker);
  return true;
}

void Battle::playAutomatic(int slot) {
  const Turns::AutomaticTurn turn = Turns::CalDoSkill(mField, slot);
  play(slot, turn.action);
  if (turn.spendsSp) Turns::spendSp(mField, slot);
}

void Battle::play(int slot, const std::optional<ActionScript>& action) {
  mField.unit(slot).SetActive(false);
  if (isHero(slot)) mListener.onHeroDone(slot);
  if (!action) return callActionEnd(slot);
  mPlaying[slot] = true;
  mListener.PlayAction(*action);
}

// A unit that could not act when its side did, because it was being revived, loses that action.
void Battle::passOver(Side side) {
  for (int slot : slotsOf(side)) {
    if (!mField.has(slot) || mPlaying[slot]) continue;
    mField.unit(slot).SetActive(false);
    SetNpcActionEnd(slot);
    if (isHero(slot)) mListener.onHeroDone(slot);
  }
}

void Battle::SetNpcActionEnd(int slot) {
  if (isSlot(slot)) mPending[slot] = mPlaying[slot] = false;
}

// A side acts once all blows of the other are shown: until then an effect may still change a unit, and it does so at
// another moment on each screen.
void Battle::runSwitch() {
  switch (mSubStat) {
    case FIGHT_SUB_TO_HEROES:
      if (isShowing()) break;
      pause(kHandOverSeconds, FIGHT_SUB_HEROES);
      mListener.SetEnemyHpVisible(true);
      break;
    case FIGHT_SUB_TO_ENEMIES:
      if (!isShowing()) handToEnemies();
      break;
    case FIGHT_SUB_SIDE_DOWN: checkFallenSide(); break;
    case FIGHT_SUB_ROUND_END: endRound(); break;
    case FIGHT_SUB_NEW_ROUND:
      if (!isShowing()) changeRound();
      break;
    default: break;
  }
}

void Battle::sideFalls() {
  mListener.onNormalSpeed();
  mEnemiesDown = !Targets::anyEnemyLives(mField);
  enter(FIGHT_STAT_SWITCH, FIGHT_SUB_SIDE_DOWN);
}

// Each screen shows the round's blows at a pace of its own, and an effect may still bring one after the last action has
// ended. Only once all are shown is the round the same on every screen: then a fallen side is seen, or the buffs tick.
void Battle::endRound() {
  if (isShowing()) return;
  if (mTicked) {
    Buffs::CalChuFaBuff(mField);
    mSubStat = FIGHT_SUB_NEW_ROUND;
  } else if (!Targets::anyHeroLives(mField) || !Targets::anyEnemyLives(mField)) {
    sideFalls();
  } else {
    mTicked = true;
    Buffs::CalClearBuff(mField);
  }
}

void Battle::handToEnemies() {
  if (mListener.teachStep() == kLessonSwipeUp) {
    // The check holds the fight while an enemy stands, until the tutorial sends it running.
    mSubStat = FIGHT_SUB_SIDE_DOWN;
    mListener.onLessonBreak();
    return;
  }
  pause(kHandOverSeconds, FIGHT_SUB_ENEMIES);
  mListener.SetEnemyHpVisible(false);
}

// The next wave must not come in under a playback that is still running.
void Battle::checkFallenSide() {
  if (isShowing()) return;
  for (int slot : slotsOf(mEnemiesDown ? Side::Enemies : Side::Heroes)) {
    if (!mField.has(slot) || mField.mSlotDown[slot]) continue;
    if (mField.read(slot, NPC_ATT_HP) > 0 && mField.isLive(slot)) return;
  }
  leaveWave(kSideDownSeconds);
}

void Battle::changeRound() {
  Log::debug("########### SET NEW ROUND ##############");
  watchProgress(false);
  if (mRoundsWithoutProgress >= kStallRounds && Targets::anyHeroLives(mField) && Targets::anyEnemyLives(mField)) {
    ++mStalledWaves;
    mHeroesGaveUp = true;
    mEnemiesDown = false;
    return leaveWave(kSideDownSeconds);
  }
  mListener.onRoundChange();
  mSubStat = FIGHT_SUB_TO_HEROES;
  if (CalSetNewRound()) return;
  mEnemiesDown = !Targets::anyEnemyLives(mField);
  leaveWave(kNoRoundSeconds);
}

// Looks without drawing, so that the list of numbers is the same as without the watch.
void Battle::watchProgress(bool fresh) {
  bool progress = fresh;
  for (Side side : {Side::Heroes, Side::Enemies}) {
    int standing = 0, health = 0;
    for (int slot : slotsOf(side)) {
      if (!mField.has(slot)) continue;
      standing += mField.isLive(slot);
      health = sat::add(health, std::max(mField.peek(slot, NPC_ATT_HP), 0));
    }
    const auto index = static_cast<std::size_t>(side);
    if (fresh || standing < mFewestStanding[index] || health < mLowestHealth[index]) progress = true;
    mFewestStanding[index] = fresh ? standing : std::min(standing, mFewestStanding[index]);
    mLowestHealth[index] = fresh ? health : std::min(health, mLowestHealth[index]);
  }
  mRoundsWithoutProgress = progress ? 0 : mRoundsWithoutProgress + 1;
}

void Battle::leaveWave(float seconds) {
  mListener.onNormalSpeed();
  pause(seconds, FIGHT_SUB_TO_WAVES);
  int& remaining = mField.mTally.mHpRemain = 0;
  for (int slot : kHeroSlots) {
    if (mField.has(slot)) remaining = sat::add(remaining, mField.read(slot, NPC_ATT_HP));
  }
}

// A wave that the description lacks is passed by: the next frame tries the one after it.
void Battle::changeWave() {
  const Side side = Targets::anyHeroLives(mField) && !mHeroesGaveUp ? Side::Enemies : Side::Heroes;
  if (!mWaves.hasNext(side)) return finish(Targets::anyEnemyLives(mField) ? FIGHT_RESULT_LOSE : FIGHT_RESULT_WIN);
  if (!mWaves.ResetData(side)) return;
  mHeroesGaveUp = false;
  enter(FIGHT_STAT_MOVE_IN);
  mListener.SetEnemyHpVisible(false);
  mListener.onNormalSpeed();
  mListener.onWaveBuilt(side);
}

void Battle::finish(FightResult result) {
  mResult = result;
  enter(FIGHT_STAT_OVER);
}

int Battle::CalGetHerosActive() const {
  const int slot = CalGetNextActiveNpc();
  return isHero(slot) ? slot : kNoSlot;
}

int Battle::CalGetNextActiveNpc() const {
  const auto slot = std::ranges::find_if(kAllSlots, [this](int each) { return mField.isActive(each); });
  return slot == kAllSlots.end() ? kNoSlot : *slot;
}

bool Battle::CheckFightEnd() const {
  return CalGetNextActiveNpc() != kNoSlot || !Targets::anyHeroLives(mField) || !Targets::anyEnemyLives(mField);
}

bool Battle::anyPending(Side side) const {
  return std::ranges::any_of(slotsOf(side), [this](int slot) { return mPending[slot] && mField.isLive(slot); });
}

bool Battle::anyPlaying() const { return std::ranges::count(mPlaying, true) > 0; }

bool Battle::isShowing() const {
  return anyPlaying() || mListener.isShowingBlows() ||
         std::ranges::any_of(kAllSlots, [this](int slot) { return Buffs::isAnimating(mField, slot); });
}

}  // namespace velk
