// A fight without a screen, whose draws a test can set and count.
#pragma once

#include <limits>
#include <map>
#include <utility>

#include "battle/rules/Battle.h"
#include "battle/rules/Combat.h"
#include "core/model/GameTables.h"
#include "support/fighters/Fighters.h"

namespace velk {

class Ring : public BattleListener {
 public:
  // With this number no chance below 901 per mille comes up, and every small pick gives 0.
  static constexpr int kDull = 900;

  explicit Ring(const Wave& fighters) : Ring(fightOf(fighters)) { draw({}); }
  explicit Ring(const NetObjectPtr& description, const NetObjectPtr& role = {}) {
    for (int kind = BUFF_SKIP_TURN; kind <= BUFF_STORED_23; ++kind) tables.mItemMap[bookOf(kind)].mAttNum = kind;
    draw({});
    battle.Init(FightDescription(description), role);
  }

  // Starts a new list, with these numbers at these draws.
  Ring& draw(const std::map<int, int>& numbers) {
    std::vector<int> list(100'000, kDull);
    for (const auto& [index, number] : numbers) list[index] = number;
    field.mRandom.assign(std::move(list));
    return *this;
  }
  int draws() const { return field.mRandom.index(); }

  std::vector<ActionEffect> cast(int attacker, int skill, int level = 1) {
    return Combat::CalCastSkill(field, attacker, skill, level).effects;
  }
  int damage(int attacker, int skill) { return -cast(attacker, skill).at(0).change; }
  int& att(int slot, int attribute) { return field.unit(slot).mAtt[attribute]; }

  // Automatic play, with every walk-in, playback and pause over after a frame. True when the fight has ended.
  bool playUntilRound(int round, int frames = 10'000) {
    for (int frame = 0; frame < frames && field.mTally.mRound < round; ++frame) {
      if (battle.stat() == FIGHT_STAT_MOVE_IN) battle.StartPlay();
      for (int slot : std::exchange(mPlaying, {})) battle.callActionEnd(slot);
      if (const auto next = std::exchange(mPausedFor, {})) battle.callSideEnd(*next);
      if (battle.DoLogic() == FIGHT_STAT_OVER) return true;
    }
    return false;
  }
  bool playOut(int frames = 10'000) { return playUntilRound(std::numeric_limits<int>::max(), frames); }

  GameTables tables;
  Battle battle{tables, *this};
  Battlefield& field = battle.field();
  int lesson = TEACH_STEP_END;
  bool showing = false;                    // blows are still being shown
  std::map<int, int> effectChanges;        // by buff kind, on every unit
  std::map<int, std::vector<int>> played;  // the skills, by attacker

 private:
  int teachStep() const override { return lesson; }
  bool isAutoFight() const override { return true; }
  bool isShowingBlows() const override { return showing; }
  std::optional<int> buffEffectChange(int, int kind) const override {
    return effectChanges.contains(kind) ? std::optional(effectChanges.at(kind)) : std::nullopt;
  }
  void PlayAction(const ActionScript& script) override {
    played[script.attacker].push_back(script.skill);
    mPlaying.push_back(script.attacker);
  }
  void onPause(float, FightTurnsSub next) override { mPausedFor = next; }

  std::vector<int> mPlaying;
  std::optional<FightTurnsSub> mPausedFor;
};

}  // namespace velk
