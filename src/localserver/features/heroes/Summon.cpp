// Summoning heroes for ingots.
#include "localserver/Commands.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

struct Offer {
  int price = 0;
  int heroes = 0;
  // A floor for the last hero of the offer; the others are drawn without one.
  int leastRarityOfLast = 0;
  VELK_FIELDS(price, heroes, leastRarityOfLast)
};

struct SummonTable {
  static constexpr char kFile[] = "server/summon.json";
  std::map<int, Offer> offers;  // by the request's "p"
  int firstHero = 0;            // of the free summon
  std::map<int, int> rarityWeights;
  std::map<int, int> starWeights;
  VELK_FIELDS(offers, firstHero, rarityWeights, starWeights)
};

Hero drawHero(Dice& dice, int leastRarity) {
  const auto& rules = table<SummonTable>();
  // The floor lifts a poor draw and leaves a better one alone: with a floor of 4, a 2 becomes 4
  // and a 5 stays 5.
  const int rarity = std::max(dice.weighted(rules.rarityWeights), leastRarity);
  IntArray candidates;
  for (const auto& [npc, species] : table<HeroTable>().species) {
    if (species.rarity == rarity) candidates.push_back(npc);
  }
  return {.npc = dice.pick(candidates), .star = dice.weighted(rules.starWeights)};
}

}  // namespace

Reply summon(Request& request) {
  Account& me = request.me();
  const auto& rules = table<SummonTable>();
  const Offer* offer = lookUp(rules.offers, request.number("p"));
  if (!offer) return refuse();
  // Only an offer of a single hero can be free, and only until the summon lesson is learned.
  const bool isFree = offer->heroes == 1 && !me.tutorial.summon;
  if (!isFree && !me.take(kIngots, offer->price)) return refuse(RET_NO_INGOTS);

  IntArray summoned;
  for (int i = 1; i <= offer->heroes; ++i) {
    // In an offer of ten, draws 1 to 9 pass 0 and the tenth passes the floor. In an offer of one,
    // the only draw is the last.
    const int leastRarity = i == offer->heroes ? offer->leastRarityOfLast : 0;
    const Hero hero = isFree ? Hero{.npc = rules.firstHero} : drawHero(request.game.dice(), leastRarity);
    if (!me.addHero(hero)) return refuse();
    // A flat list of pairs: npc, star, npc, star.
    summoned.insert(summoned.end(), {hero.npc, hero.star});
  }
  // Learned only after the hero has joined, so a refusal above does not use up the free summon.
  if (isFree) me.tutorial.learn(&Tutorial::summon);
  me.note(Deed::Summon, offer->heroes);
  return withRole(me, {{"Qing", numberList(summoned)}});
}

}  // namespace velk::server
