/*
 * Plays the whole campaign once for each seed and habit, and judges the diary that the playthrough
 * leaves. A player who cultivates must clear everything with few defeats and little rest, while
 * one who never does must get stuck before half the stages. Both tests go through journey, which
 * sets up the player.
 */
#include "Seeds.h"
#include "support/campaign/Pilgrim.h"

namespace velk {
namespace {

// The day seeds the fights, and chooses the sign-in gift.
Pilgrim::Diary journey(int seed, Pilgrim::Habit habit) {
  constexpr double kDay = 86'400;
  auto player = Player::launch({.server = {.seed = seed}});
  // Skips whole days before play begins: seed 3 starts 259,200 seconds later.
  const Pilgrim::Diary diary = Pilgrim(player.skip(seed * kDay), habit).playCampaign();
  EXPECT_EQ(player.wire().count("Chong"), 0);
  fmt::print("seed {}: {} stages, {} floors, {} defeats, {} minutes of rest\n", seed, diary.stagesCleared,
             diary.towerFloors, diary.defeats, diary.minutesRested);
  return diary;
}

TEST(Campaign, IsWonInOnePassByAPlayerWhoCultivates) {
  for (const int seed : seedsToPlay(1)) {
    SCOPED_TRACE(seed);
    const Pilgrim::Diary diary = journey(seed, Pilgrim::Habit::Cultivates);
    EXPECT_EQ(diary.stagesCleared, Pilgrim::kStages);
    EXPECT_EQ(diary.towerFloors, Pilgrim::kTowerFloors);
    EXPECT_EQ(diary.teamDungeons, 1);
    EXPECT_LE(diary.defeats, 3);
    EXPECT_LE(diary.minutesRested, 30);
  }
}

TEST(Campaign, StopsAPlayerWhoNeverCultivatesInItsFirstHalf) {
  for (const int seed : seedsToPlay(1)) {
    const Pilgrim::Diary diary = journey(seed, Pilgrim::Habit::NeverCultivates);
    EXPECT_LT(diary.stagesCleared, Pilgrim::kStages / 2) << seed;
  }
}

}  // namespace
}  // namespace velk
