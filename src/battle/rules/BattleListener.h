// What the rules tell the screen, and the little that they ask of it.
#pragma once

#include <optional>

#include "battle/rules/ActionScript.h"
#include "battle/rules/FightCodes.h"

namespace velk {

// The defaults are those of a fight that nobody watches.
class BattleListener {
 public:
  virtual ~BattleListener() = default;

  virtual int teachStep() const { return TEACH_STEP_END; }
  virtual bool isAutoFight() const { return false; }
  // A blow is still on its way, or a unit is reeling, falling or being revived.
  virtual bool isShowingBlows() const { return false; }
  // The health change that the buff's effect on the unit carries; nothing when no such effect is showing.
  virtual std::optional<int> buffEffectChange(int /*slot*/, int /*kind*/) const { return std::nullopt; }

  // Each of these three is answered later: by Battle::StartPlay, Battle::callActionEnd and Battle::callSideEnd.
  virtual void onWaveBuilt(Side /*side*/) {}
  virtual void PlayAction(const ActionScript& /*script*/) {}
  virtual void onPause(float /*seconds*/, FightTurnsSub /*next*/) {}

  virtual void SetEnemyHpVisible(bool /*visible*/) {}
  virtual void onNormalSpeed() {}
  virtual void onLessonBreak() {}
  virtual void onRoundChange() {}
  virtual void onRoundHealth(int /*slot*/, int /*health*/) {}

  virtual void onHeroReady(int /*slot*/) {}
  virtual void onHeroDone(int /*slot*/) {}
  virtual void onSpGained(int /*slot*/, int /*gain*/, int /*points*/) {}
  virtual void onSpSpent(int /*slot*/, int /*points*/) {}
  virtual void onItemHeal(int /*slot*/, int /*health*/, int /*percent*/) {}

  // Invincibility, hot blood or frenzy came over a unit; `fresh` is false when it only got new rounds.
  virtual void onBlessed(int /*slot*/, int /*kind*/, bool /*fresh*/) {}
  virtual void onBuffEnded(int /*slot*/, int /*kind*/) {}
  // A buff changed health at the round's end; `strikes` when its effect is to show that.
  virtual void onBuffTick(int /*slot*/, int /*kind*/, int /*change*/, bool /*strikes*/) {}
};

}  // namespace velk
