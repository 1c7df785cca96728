// A fight's rules and the controllers that show it, wired together.
#pragma once

#include "battle/rules/Battle.h"
#include "battle/view/controls/FightButtons.h"
#include "battle/view/controls/HeroCards.h"
#include "battle/view/controls/ItemStrip.h"
#include "battle/view/controls/Tutorial.h"
#include "battle/view/playback/BuffEffects.h"
#include "battle/view/playback/Playback.h"
#include "battle/view/result/ResultScreen.h"
#include "battle/view/stage/FightStage.h"
#include "battle/view/stage/FightUnits.h"
#include "battle/view/stage/HealthBars.h"
#include "core/CUserData.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

// Each controller owns its state and reaches the others through this. What the rules report is passed on to the
// controller that it concerns.
class FightScreen final : public BattleListener {
 public:
  FightScreen(Layer& fightLayer, CUserData& userData) : layer(fightLayer), user(userData) {}

  void open(FightDescription description, bool hubBackground, bool forceAuto);
  int step();

  // The last unit of a wave has walked in.
  void onArrival();
  void StartPlay();

  // A skill darkens the scene and hides the enemies' bars while it is cast.
  void dim();
  void undim();

  Battlefield& field() { return battle.field(); }
  // The rules follow the player's teach step in every fight; the screen's lessons only in the tutorial's.
  int teachStep() const override { return user.GetTeachStep(); }

  Layer& layer;
  CUserData& user;
  Battle battle{user, *this};
  FightStage stage;
  HealthBars bars{*this};
  FightUnits units{*this};
  Playback playback{*this};
  BuffEffects buffs{*this};
  HeroCards cards{*this};
  ItemStrip items{*this};
  FightButtons buttons{*this};
  Tutorial tutorial{*this};
  ResultScreen result{*this};

 private:
  bool isAutoFight() const override { return user.GetAutoFight(); }
  bool isShowingBlows() const override { return playback.isRunning() || units.anyUnsettled(); }
  std::optional<int> buffEffectChange(int slot, int kind) const override { return buffs.carriedChange(slot, kind); }

  void onWaveBuilt(Side side) override;
  void PlayAction(const ActionScript& script) override { playback.PlayAction(script); }
  void onPause(float seconds, FightTurnsSub next) override;

  void SetEnemyHpVisible(bool visible) override { bars.SetEnemyHpVisible(visible); }
  void onNormalSpeed() override;
  void onLessonBreak() override { tutorial.takeOver(); }
  void onRoundChange() override;
  void onRoundHealth(int slot, int health) override { bars.show(slot, health); }

  void onHeroReady(int slot) override;
  void onHeroDone(int slot) override;
  void onSpGained(int slot, int gain, int points) override { cards.showSpGain(slot, gain, points); }
  void onSpSpent(int slot, int points) override { cards.showSp(slot, points); }
  void onItemHeal(int slot, int health, int percent) override;

  void onBlessed(int slot, int kind, bool fresh) override { buffs.showBlessing(slot, kind, fresh); }
  void onBuffEnded(int slot, int kind) override { buffs.remove(slot, kind); }
  void onBuffTick(int slot, int kind, int change, bool strikes) override {
    buffs.showTick(slot, kind, change, strikes);
  }

  void playMusic();
  void showWaveCounters();
};

}  // namespace velk
