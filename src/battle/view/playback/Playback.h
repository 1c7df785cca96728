// The actions that are being played back. Several run at once, each on its own attacker.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/ActionScript.h"

namespace velk {

class ActionPlayback;
class FightScreen;

class Playback {
 public:
  explicit Playback(FightScreen& screen) : mScreen(screen) {}

  // The battle hears of the action's end on a later frame.
  void PlayAction(const ActionScript& script);
  // Whatever is still running does nothing more.
  void clear() { mActions.clear(); }

  bool isRunning() const;
  // Whether a blow at the slot has been resolved but not yet shown.
  bool owesBlow(int slot) const;

 private:
  FightScreen& mScreen;
  std::vector<std::shared_ptr<ActionPlayback>> mActions;
};

}  // namespace velk
