// What the tests of the heroes' panels share.
#pragma once

#include <gtest/gtest.h>

#include "support/player/Player.h"

namespace velk {

// In the hub, with the fox's hint out of the way.
inline Player& pastTheHint(Player& player) {
  player.waitForHub();
  if (player.shown("btnHintGo")) player.tapAt({320, 1000}).waitGone("btnHintGo");
  return player;
}

inline Player inQuietHub(const server::Preset& preset) {
  auto player = Player::withAccount(preset);
  pastTheHint(player);
  return player;
}

// The unit of the party at that place, as the server last sent it; a blank one for an empty place.
inline CNpc unitAt(const Player& player, int place) {
  for (const CNpc& unit : player.user().hero()->mUnits) {
    if (unit.GetAtt(NPC_ATT_POS) == place) return unit;
  }
  return {};
}

}  // namespace velk
