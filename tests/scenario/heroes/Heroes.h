// What the tests of the heroes' panels share.
#pragma once

#include <gtest/gtest.h>

#include "support/player/Routines.h"

namespace velk {

// The unit of the party at that place, as the server last sent it; a blank one for an empty place.
inline CNpc unitAt(const Player& player, int place) {
  for (const CNpc& unit : player.user().hero()->mUnits) {
    if (unit.GetAtt(NPC_ATT_POS) == place) return unit;
  }
  return {};
}

}  // namespace velk
