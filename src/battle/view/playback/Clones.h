// The Monkey King's hairs, which fly out and turn into clones that strike once and fade.
#pragma once

#include <functional>
#include <vector>

namespace velk {

class FightScreen;

namespace Clones {

// A clone's blow sounds like the Monkey King's normal attack.
inline constexpr int kTheirAttack = 0;

struct Errand {
  int target;
  std::function<void()> land;
};

// One clone for each errand, the nearest target's first. `onDone` follows the farthest one.
void send(FightScreen& screen, int attacker, std::vector<Errand> errands, std::function<void()> onDone);

}  // namespace Clones
}  // namespace velk
