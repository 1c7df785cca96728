/*
 * Holds one ActionPlayback per script and answers by asking each of them; those that have ended
 * stay in the list until the next action starts.
 */
#include "battle/view/playback/Playback.h"

#include <algorithm>

#include "battle/view/playback/ActionPlayback.h"

namespace velk {

void Playback::PlayAction(const ActionScript& script) {
  std::erase_if(mActions, [](const auto& action) { return action->isOver(); });
  mActions.push_back(std::make_shared<ActionPlayback>(mScreen, script));
  mActions.back()->start();
}

// An empty list gives false, since all_of holds for no elements.
bool Playback::isRunning() const { return !std::ranges::all_of(mActions, &ActionPlayback::isOver); }

bool Playback::owesBlow(int slot) const {
  return std::ranges::any_of(mActions, [slot](const auto& action) { return action->owesBlow(slot); });
}

}  // namespace velk
