/*
 * Derives a hero's combat values and experience steps from the saved Hero and the tables. statsOf
 * takes the chances from HeroTable as they are and gets attack, health and defence from
 * grownValue. trainedHero spends the same budget of points that freePoints reports.
 */
#include "localserver/model/Hero.h"

#include "localserver/save/Tables.h"
#include "platform/base/Log.h"

namespace velk::server {
namespace {

// What a level and a point are worth for attack, health and defence. The cultivation panel previews a point's gain
// with the same factors.
constexpr double kLevelFactors[] = {0.0001, 0.001, 0.00008};
constexpr double kPointFactors[] = {0.001, 0.0057, 0.0047};

constexpr int kLevelsPerTrainedSkill = 5;

struct NpcRow {
  int Npc_Id = 0;
  std::string Name_cn;
  VELK_FIELDS(Npc_Id, Name_cn)
};

struct NpcTable {
  static constexpr char kFile[] = "excel/velk.npc_npc.json";
  std::vector<NpcRow> rows;
  VELK_FIELDS(rows)
};

// The attribute is the index of attack, health or defence in every array here. The star grade
// multiplies only the part that comes from points, not the part from the level, and the fraction
// is cut off at the end.
int grownValue(const Hero& hero, std::size_t attribute) {
  const auto& rules = table<HeroTable>();
  const int points =
      rules.innatePoints[attribute] + rules.innatePointsPerLevel[attribute] * hero.level + hero.points[attribute];
  const double grade = rules.growthBase + 2 * rules.growthPerHalfStar * hero.star;
  const double growth = speciesOf(hero.npc).growth[attribute];
  return static_cast<int>(growth *
                          (hero.level * kLevelFactors[attribute] + points * grade * kPointFactors[attribute] * 0.001));
}

}  // namespace

int Hero::freePoints() const {
  return table<HeroTable>().freePointsPerLevel * (level - 1) - points[0] - points[1] - points[2];
}

// The division by 10 is a whole one, so 500 more is due from each tenth level on: 8605 at level 9,
// 12100 at level 10.
int Hero::expNeed() const { return 10 * level * level * level + 15 * level * level + 500 * (level / 10) + 100; }

int Hero::gainExp(int amount, int levelCap) {
  const int before = level;
  // Keeps the sum within int, as experience piles up at the cap.
  exp += std::min(amount, std::numeric_limits<int>::max() - exp);
  // The need is subtracted before the level rises. 130 at level 1 pays 125 and leaves 5 at level
  // 2.
  for (; level < levelCap && exp >= expNeed(); ++level) exp -= expNeed();
  return level - before;
}

void Stats::scale(const std::array<int, 3>& percents) {
  attack = attack * percents[0] / 100;
  health = std::max(1, health * percents[1] / 100);
  defence = defence * percents[2] / 100;
}

const Species& speciesOf(int npc) {
  static const Species kBlank;
  if (const Species* species = lookUp(table<HeroTable>().species, npc)) return *species;
  Log::fault("server: no species {}", npc);
  return kBlank;
}

std::string npcName(int npc) {
  const auto& rows = table<NpcTable>().rows;
  const auto row = std::ranges::find(rows, npc, &NpcRow::Npc_Id);
  return row == rows.end() ? "" : row->Name_cn;
}

Stats statsOf(const Hero& hero) {
  Stats stats = table<HeroTable>().chances;
  stats.attack = grownValue(hero, 0);
  stats.health = grownValue(hero, 1);
  stats.defence = grownValue(hero, 2);
  return stats;
}

int starStoneOf(const Hero& hero) {
  constexpr int kFirstStarStone = 27000;
  return kFirstStarStone + speciesOf(hero.npc).element * 100 + hero.star;
}

Hero trainedHero(int npc, int level, int star) {
  Hero hero{.npc = npc, .level = level, .star = star};
  // Needs the level set and the points still at zero. What the division leaves over stays free.
  hero.points.fill(hero.freePoints() / 3);
  for (std::size_t skill = 0; skill < kSkillStars.size(); ++skill) {
    // At level 23 with star 1, the first two get 4 and the last stays 0.
    if (star >= kSkillStars[skill]) hero.skills[skill] = level / kLevelsPerTrainedSkill;
  }
  return hero;
}

}  // namespace velk::server
