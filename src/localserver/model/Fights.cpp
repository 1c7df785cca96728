/*
 * Turns a fight into the object that the client plays, and settles what comes back. fightData
 * writes both sides as numbered waves, with the drops only for show; afterwards spendMedicine
 * takes what was used and grantFightExp raises the account. Both sides share one numbering of
 * slots: heroes keep their places and enemies are shifted by kPartySize.
 */
#include "localserver/model/Fights.h"

#include <fmt/core.h>

#include "localserver/Codes.h"

namespace velk::server {
namespace {

// Takes the party by value, since the shift must not reach the fight's own places: dropList and
// LeaderPos use those unshifted. An enemy at place 2 goes out as 8.
NetObjectPtr waveObject(Party party, int firstSlot) {
  for (Unit& unit : party) unit.place += firstSlot;
  return makeObject({{"NpcList", npcEntries(party)}});
}

// Triples of who drops it (6 x wave + place), the item and the count. The last wave drops everything, each in turn.
std::string dropList(const Items& drops, int wave, const Party& lastWave) {
  IntArray numbers;
  std::size_t turn = 0;
  for (const auto& [item, count] : drops) {
    // With units at places 0 and 2 in wave 1, three items are dropped by 6, 8 and 6 again.
    const int place = lastWave.empty() ? 0 : lastWave[turn++ % lastWave.size()].place;
    numbers.insert(numbers.end(), {kPartySize * wave + place, item, count});
  }
  return numberList(numbers, ';');
}

}  // namespace

std::vector<Party> wavesOf(const std::vector<Band>& bands) {
  std::vector<Party> waves;
  for (const Band& band : bands) waves.push_back(partyOf(band));
  return waves;
}

Items medicineOf(const Account& account) {
  Items medicine = account.bag;
  std::erase_if(medicine, [](const auto& item) { return classOf(item.first) != ItemClass::Medicine; });
  return medicine;
}

Items rollDrops(const std::vector<Drop>& drops, Dice& dice) {
  Items items;
  for (const Drop& drop : drops) {
    // Each line is rolled by itself, and lines for the same item add up.
    if (dice.chance(drop.chance)) items[drop.item] += drop.count;
  }
  return items;
}

NetObjectPtr fightData(const Fight& fight) {
  const int waves = static_cast<int>(fight.enemies.size());
  const Party lastWave = fight.enemies.empty() ? Party() : fight.enemies.back();
  const NetObjectPtr data = makeObject({
      {"ETMax", waves},
      {"LeaderPos", lastWave.empty() ? 0 : lastWave.front().place},
      {"Fabao", idCountList(fight.medicine)},
      {"fd", makeObject({{"fdi", dropList(fight.drops, waves - 1, lastWave)}, {"fdh", ""}})},
  });
  if (fight.scene) data->put("Scene", *fight.scene);
  if (!fight.heroes.empty()) data->put("HTMax", static_cast<int>(fight.heroes.size()));
  for (std::size_t i = 0; i < fight.heroes.size(); ++i) {
    data->put(fmt::format("TeamA{}", i), waveObject(fight.heroes[i], 0));
  }
  for (std::size_t i = 0; i < fight.enemies.size(); ++i) {
    data->put(fmt::format("TeamB{}", i), waveObject(fight.enemies[i], kPartySize));
  }
  return data;
}

bool spendMedicine(Account& account, const NetObject& report) {
  const NetArrayPtr used = report.findArray("FightUseItem");
  return used && std::ranges::all_of(*used, [&](const NetObjectPtr& entry) {
           const int item = entry->intOr("Id");
           // A missing count reads as -1, which take refuses. A report without the array fails
           // too, while an empty array passes.
           return classOf(item) == ItemClass::Medicine && account.take(item, entry->intOr("Num", -1));
         });
}

NetObjectPtr grantFightExp(Account& account, int exp) {
  const int oldLevel = account.level;
  // Built before the gain, which changes the account's experience.
  const NetObjectPtr keys = makeObject({{"AddTeamExp", exp}, {"OldLv", oldLevel}, {"OldTeamExp", account.exp}});
  const Items gifts = account.gainExp(exp);
  if (account.level == oldLevel) return keys;

  // One entry for all the levels: the level-up panel draws its entries on top of each other.
  const auto reached = [&](int level) { return oldLevel < level && level <= account.level; };
  // From level 4 to 6, level 5 is reached, which opens a place and is kTowerLevel, so both flags
  // are 1. From 14 to 15 only the first is.
  const NetObjectPtr reward = makeObject({{"ItemList", idCountList(gifts)},
                                          {"add", int{std::ranges::any_of(kPlaceLevels, reached)}},
                                          {"wdd", int{reached(kTowerLevel)}}});
  keys->put("TeamLevelUpReward", makeArray({reward}));
  return keys;
}

}  // namespace velk::server
