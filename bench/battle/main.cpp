// The processor's share of a busy fight: the 99th percentile of a frame without GL, over the reference frame.
#include <algorithm>

#include "battle/view/VantoGUIFight.h"
#include "core/CUserData.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/scene/Director.h"
#include "support/FrameBench.h"
#include "support/fighters/Fighters.h"

namespace {

using namespace velk;

// Six against six, with every hero casting every other round and books that keep buffs on everyone.
NetObjectPtr busyFight() {
  Wave fighters;
  for (int slot = 0; slot < 12; ++slot) {
    fighters.push_back({.slot = slot,
                        .role = kPlayableRoles[slot * 7 % 30],
                        .element = slot % ELEM_COUNT,
                        .star = 4,
                        .health = 3000,
                        .crit = 200,
                        .spGain = 50,
                        .books = {BUFF_MOGU, BUFF_LEIPI, BUFF_DEF_DOWN, BUFF_WEAK, BUFF_FUHUO, BUFF_REXUE}});
  }
  return fightOf(fighters);
}

}  // namespace

int main() {
  FrameBench bench(undisturbedTime);
  Director& director = Director::get();
  director.runScene(Node::create());
  const double reference = bench.measure([] {}).reference;

  CUserData user;
  user.ReadStr();
  user.ReadItem();
  user.ReadBuff();
  user.SetAutoFight(true);
  GameTools::SeedRand(1);
  const auto fight = director.scene()->add(VantoGUIFight::create(user));
  fight->Init(busyFight(), true);

  DrawList list;
  std::vector<double> times;
  for (int state = FIGHT_STAT_NEW; state != FIGHT_STAT_OVER;) {
    const double start = threadTime();
    state = fight->DoLogic();
    director.step();
    list.reset();
    director.draw(list);
    times.push_back(threadTime() - start);
  }
  std::ranges::sort(times);
  const double slow = times[times.size() * 99 / 100];
  detail("battle_step_ms", slow);
  report("battle_step_ratio", slow / reference);
  director.reset();
}
