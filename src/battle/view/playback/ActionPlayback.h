// Acts out one resolved action: out to the target, the blows, and back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/ActionScript.h"
#include "battle/view/playback/Choreography.h"

namespace velk {

class FightScreen;
class UnitView;

// Nothing is decided here. The steps are set off by engine actions and by the frame events of the attacker's body.
class ActionPlayback : public std::enable_shared_from_this<ActionPlayback> {
 public:
  ActionPlayback(FightScreen& screen, ActionScript script);

  void start();
  // An effect's blow may land after the action's end has been reported.
  bool isOver() const;
  bool owesBlow(int slot) const;

 private:
  using Step = std::function<void()>;

  // Runs the step only while this playback exists.
  Step guarded(Step step);
  UnitView& attacker() const;
  int target() const { return mScript.effects[mCurrent].target; }
  int effectCount() const { return static_cast<int>(mScript.effects.size()); }
  bool canBeActed() const;
  int actedEffects() const;

  void playPlain();
  void PlayActionStart123();
  void PlayActionStart7();
  void PlayActionStart0();
  void PlayActionStart456();
  void PlayActionStart8();
  void PlayActionBack();

  void callFlyStart();
  void callFlyMidGo();
  void callPlayAttacked();
  void callBackToMid();
  void callFlyMidBack();
  void callPlayEnd();

  void OnArmAniEnd(const std::string& event);
  void onImpact();
  void PlaySkillEffect(int index);
  void onMovementEnd();
  void sendClones();
  void playSound() const;
  Step landing(int index);
  void land(int index);
  void finishPart();

  FightScreen& mScreen;
  ActionScript mScript;
  Choreography mChoreography;
  std::vector<bool> mLanded;
  int mCurrent = 0;    // the effect that the attacker has gone out for
  int mOpenParts = 1;  // the attacker, and its last clone
};

}  // namespace velk
