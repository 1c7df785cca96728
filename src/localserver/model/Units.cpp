/*
 * Builds parties from an account's lineup or from a table's band, and turns units into the entries
 * that the client reads. Both kinds of party consist of the same Unit, so one npcEntry serves
 * heroes and monsters alike. An entry pairs the species' template with the unit's own values, both
 * as lists read by position.
 */
#include "localserver/model/Units.h"

#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

// The middle of the front column first.
constexpr std::array<int, kPartySize> kBandPlaces = {1, 0, 2, 4, 3, 5};
constexpr int kSkillsPerRole = 4;
// Shown by the cultivation panel in thousandths.
constexpr int kCritDamage = 1500;

IntArray templateAttributes(int npc) {
  const auto& rules = table<HeroTable>();
  const Species& species = speciesOf(npc);
  const auto [attack, health, defence] = species.growth;
  // Skill ids run in blocks of four per npc: npc 12 has 48 to 51.
  const int skill = kSkillsPerRole * npc;
  // clang-format off
  return {/*  0 */ npc, npc, species.element, 0, rules.growthBase, rules.growthPerHalfStar,
          /*  6 */ attack, health, defence, species.spGain,
          /* 10 */ skill, skill + 1, skill + 2, skill + 3, 0, 0, 0, 0};
  // clang-format on
}

// Position alone gives a value its meaning, so a new one must take the place of a filler 0 and not
// shift the rest. Defence comes before health here, but after it in the template.
IntArray unitAttributes(const Unit& unit) {
  const Hero& hero = unit.hero;
  const Stats& stats = unit.stats;
  const auto& books = hero.books;
  const int hasTalent = hero.star >= kSkillStars[1];
  // The talent and the skill that raise the gain build on the unit's own value, so it must not be left at 0.
  const int spGain = unit.spGain != 0 ? unit.spGain : speciesOf(hero.npc).spGain;
  // clang-format off
  return {/*  0 */ hero.id, 0, hero.npc, hero.level, hero.exp, hero.star, spGain,
          /*  7 */ stats.attack, stats.defence, kCritDamage, stats.crit, stats.health,
          /* 12 */ stats.hit, stats.dodge, stats.critResist, unit.place, 0, 0, 0,
          /* 19 */ books[0], books[1], books[2], books[3], books[4], books[5], books[6], 0, 0,
          /* 28 */ hasTalent, 0, 0, hero.skills[0], hero.skills[1], hero.skills[2],
          /* 34 */ hero.points[0], hero.points[1], hero.points[2], hero.freePoints(), unit.sp};
  // clang-format on
}

}  // namespace

// Units hold copies of the heroes, so changes to the party do not reach the account. A lineup id
// without a hero is skipped.
Party partyOf(const Account& account) {
  Party party;
  for (int heroId : account.lineup) {
    if (const Hero* hero = account.hero(heroId)) party.push_back({*hero, account.placeOf(heroId)});
  }
  return party;
}

Party partyOf(const Band& band) {
  Party party;
  for (std::size_t i = 0; i < std::min(band.npcs.size(), kBandPlaces.size()); ++i) {
    Unit unit{trainedHero(band.npcs[i], band.level, band.star), kBandPlaces[i]};
    // With power 150 and leaderHealth 200, the leader's health is scaled to 300 per cent and the
    // others' to 150. Attack stays at 150 for all of them.
    unit.stats.scale({band.power, band.power * (i == 0 ? band.leaderHealth : 100) / 100, 100});
    party.push_back(unit);
  }
  return party;
}

NetObjectPtr npcEntry(const Unit& unit) {
  return makeObject({{"Npc", makeObject({{"Att", templateAttributes(unit.hero.npc)}})},
                     {"Hero", makeObject({{"Att", unitAttributes(unit)}})}});
}

NetObjectPtr npcEntry(const Account& owner, const Hero& hero) { return npcEntry({hero, owner.placeOf(hero.id)}); }

NetArrayPtr npcEntries(const Party& party) {
  return makeArray(party, [](const Unit& unit) { return npcEntry(unit); });
}

// Keeps the party's order.
std::string heroIdList(const Party& party) {
  IntArray ids;
  for (const Unit& unit : party) ids.push_back(unit.hero.id);
  return numberList(ids);
}

NetArrayPtr heroList(const Account& account) {
  return makeArray(account.heroes, [&](const Hero& hero) { return npcEntry(account, hero); });
}

}  // namespace velk::server
