// The effect armatures that buffs put on units, and what their frame events set off.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "battle/rules/Slots.h"
#include "platform/engine/armature/Armature.h"

namespace velk {

class FightScreen;

class BuffEffects {
 public:
  explicit BuffEffects(FightScreen& screen) : mScreen(screen) {}

  // The first of the target's new buffs, after a blow that hurt it.
  void announce(int attacker, int target);
  // The shield that the target has just raised, if it has.
  void showShield(int slot);
  void showBlessing(int slot, int kind, bool fresh);
  void showRevival(int slot);
  void showTick(int slot, int kind, int change, bool strikes);
  // Ice that is struck breaks, which frees the unit.
  void shatterIce(int slot);

  // Nothing when the unit shows no effect of the kind.
  std::optional<int> carriedChange(int slot, int kind) const;
  void remove(int slot, int kind);
  // The side's units have been replaced.
  void forget(Side side);

 private:
  struct Effect {
    Handle<Armature> armature;
    int change = 0;
    int tick = 0;  // what the strike that is under way has done
  };

  Effect* find(int slot, int kind);
  // Null when the effect's files are missing.
  Armature* attach(int slot, int kind, const std::string& folder, int z, int change = 0);
  Armature* attach(int slot, int kind, int z, int change = 0);
  void showName(int slot, int kind);
  void showCurse(int slot, int kind, int change);

  void OnEffectAniEnd(Armature& effect, int slot, int kind, const std::string& event);
  void showBlow(int slot, int change, bool quiet = false);
  void burnToAsh(int slot);
  void releaseSpores(int slot);
  void restore(int slot);

  FightScreen& mScreen;
  std::array<std::map<int, Effect>, kSlotCount> mEffects;
};

}  // namespace velk
