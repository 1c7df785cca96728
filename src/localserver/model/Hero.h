// A hero as it is saved, and the combat values that follow from it.
#pragma once

#include "localserver/save/Fields.h"

namespace velk::server {

constexpr int kMaxStar = 4;
constexpr int kEmptySlot = -1;
constexpr int kLockedSlot = -2;

// The star grade that opens the first skill, the talent and the second skill.
constexpr std::array<int, 3> kSkillStars = {0, 1, 3};

struct Hero {
  int id = 0;  // unique on the whole server
  int npc = 0;
  int level = 1;
  int exp = 0;
  int star = 0;
  std::array<int, 3> points{};  // allotted to attack, health and defence
  std::array<int, 3> skills{};  // levels from 0 of the first skill, the talent and the second skill
  std::array<int, 7> books{kEmptySlot, kEmptySlot, kEmptySlot, kLockedSlot, kLockedSlot, kLockedSlot, kLockedSlot};
  VELK_FIELDS(id, npc, level, exp, star, points, skills, books)

  int freePoints() const;
  // The experience that the next level takes.
  int expNeed() const;
  // Returns the levels gained. At the cap the experience is kept for later.
  int gainExp(int amount, int levelCap);
};

// What all units of one npc id have in common.
struct Species {
  int element = 0;
  std::array<int, 3> growth{};  // of attack, health and defence
  int spGain = 0;
  int rarity = 0;  // from 0, common, to 3, legendary
  VELK_FIELDS(element, growth, spGain, rarity)
};

// Chances are per mille.
struct Stats {
  int attack = 0;
  int health = 0;
  int defence = 0;
  int crit = 0;
  int critResist = 0;
  int hit = 0;
  int dodge = 0;
  VELK_FIELDS(attack, health, defence, crit, critResist, hit, dodge)

  // Attack, health and defence in per cent of what they are.
  void scale(const std::array<int, 3>& percents);
};

struct HeroTable {
  static constexpr char kFile[] = "server/heroes.json";
  int growthBase = 0;
  int growthPerHalfStar = 0;
  int freePointsPerLevel = 0;
  // Points that a hero has without allotting any.
  std::array<int, 3> innatePoints{};
  std::array<int, 3> innatePointsPerLevel{};
  Stats chances;
  std::map<int, Species> species;  // by npc id
  VELK_FIELDS(growthBase, growthPerHalfStar, freePointsPerLevel, innatePoints, innatePointsPerLevel, chances, species)
};

// An unknown npc id is reported as a fault and reads as a blank species.
const Species& speciesOf(int npc);
std::string npcName(int npc);

Stats statsOf(const Hero& hero);
// The item that raises the hero by a star.
int starStoneOf(const Hero& hero);

// A hero that the computer has raised to a level: points spread evenly and skills kept up.
Hero trainedHero(int npc, int level, int star = 0);

}  // namespace velk::server
