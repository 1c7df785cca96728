/*
 * Turns plain Fighter values into the nested objects that describe a fight. Each fighter becomes
 * an entry with two attribute arrays, one for its kind and one for the hero itself; entries are
 * gathered into waves, and waves into the two sides. randomFighter supplies varied input for the
 * same path.
 */
#include "support/fighters/Fighters.h"

#include <fmt/core.h>

namespace velk {
namespace {

IntArray templateOf(const Fighter& fighter) {
  IntArray att(TMPL_ATT_COUNT);
  att[TMPL_ATT_ID] = att[TMPL_ATT_ROLE] = fighter.role;
  att[TMPL_ATT_ELEMENT] = fighter.element;
  att[TMPL_ATT_SP_GAIN] = fighter.spGain;
  // Four skill numbers per role, without overlap: role 3 gets 12 to 15 and role 4 starts at 16.
  for (int i = 0; i < 4; ++i) att[TMPL_ATT_NORMAL_SKILL + i] = 4 * fighter.role + i;
  return att;
}

IntArray attributesOf(const Fighter& fighter) {
  IntArray att(NPC_ATT_COUNT);
  // Ids differ only as far as slots do: slot 7 gives 107 in every wave.
  att[NPC_ATT_HERO_ID] = 100 + fighter.slot;
  att[NPC_ATT_NPC_ID] = fighter.role;
  att[NPC_ATT_LEVEL] = 12;
  att[NPC_ATT_STAR] = fighter.star;
  att[NPC_ATT_ATTACK] = fighter.attack;
  att[NPC_ATT_DEFENCE] = fighter.defence;
  att[NPC_ATT_CRIT] = fighter.crit;
  att[NPC_ATT_HP] = fighter.health;
  att[NPC_ATT_HIT] = fighter.hit;
  att[NPC_ATT_DODGE] = fighter.dodge;
  att[NPC_ATT_CRIT_RESIST] = fighter.critResist;
  att[NPC_ATT_POS] = fighter.slot;
  // A negative level means a closed talent, while 0 is open at level 0. The stored level is
  // therefore cut off at 0, and the flag tells the two apart.
  att[NPC_ATT_OPEN_SKILL] = fighter.talentLevel >= 0;
  att[NPC_ATT_OPEN_SKILL_LV] = std::max(fighter.talentLevel, 0);
  att[NPC_ATT_SKILL1_LV] = fighter.skill1Level;
  att[NPC_ATT_SKILL2_LV] = fighter.skill2Level;
  att[NPC_ATT_SP] = fighter.sp;
  for (int i = 0; i < kDotCount; ++i) {
    // Slots without a book hold -1, and books beyond kDotCount are dropped.
    att[NPC_ATT_DOT0 + i] = i < std::ssize(fighter.books) ? bookOf(fighter.books[i]) : -1;
  }
  return att;
}

void putWaves(NetObject& fight, const char* countKey, char side, const std::vector<Wave>& waves) {
  fight.put(countKey, static_cast<int>(waves.size()));
  for (std::size_t i = 0; i < waves.size(); ++i) {
    // Two waves for side A give a count of 2 and the keys TeamA0 and TeamA1.
    fight.put(fmt::format("Team{}{}", side, i), makeObject({{"NpcList", makeArray(waves[i], entryOf)}}));
  }
}

}  // namespace

NetObjectPtr entryOf(const Fighter& fighter) {
  return makeObject(
      {{"Npc", makeObject({{"Att", templateOf(fighter)}})}, {"Hero", makeObject({{"Att", attributesOf(fighter)}})}});
}

NetObjectPtr fightOf(const std::vector<Wave>& heroes, const std::vector<Wave>& enemies) {
  const NetObjectPtr fight = makeObject();
  putWaves(*fight, "HTMax", 'A', heroes);
  putWaves(*fight, "ETMax", 'B', enemies);
  return fight;
}

NetObjectPtr fightOf(const Wave& fighters) {
  Wave heroes, enemies;
  // Slots 0 to 5 are heroes and the rest enemies. Each side becomes a single wave, even an empty
  // one.
  for (const Fighter& fighter : fighters) (fighter.slot < 6 ? heroes : enemies).push_back(fighter);
  return fightOf({heroes}, {enemies});
}

Fighter randomFighter(std::mt19937& dice, int slot, int role) {
  const auto below = [&dice](int limit) { return static_cast<int>(dice() % limit); };
  // Initializers in braces run in the order written, so a field added or moved shifts the draws of
  // all after it. The talent ranges from -10 to 49, which leaves about one in six closed.
  Fighter fighter{.slot = slot,
                  .role = role,
                  .element = below(ELEM_COUNT),
                  .star = below(5),
                  .health = 100 + below(1200),
                  .attack = 60 + below(240),
                  .defence = below(200),
                  .hit = 800 + below(300),
                  .dodge = below(200),
                  .crit = below(400),
                  .critResist = below(100),
                  .sp = below(101),
                  .spGain = 20 + below(60),
                  .skill1Level = below(50),
                  .skill2Level = below(50),
                  .talentLevel = below(60) - 10};
  // Up to three rounds, each adding one to four copies of a single book, so repeated books occur
  // and the list can reach twelve.
  for (int kinds = below(4); kinds > 0; --kinds) fighter.books.insert(fighter.books.end(), 1 + below(4), 1 + below(23));
  return fighter;
}

}  // namespace velk
