#include "battle/rules/Waves.h"

namespace velk {
namespace {

// The reads that put a unit on the screen draw like all others. No roll comes between them, so only their number
// counts. First waves: effects, position, two for the labels, the log, the health test and two for the bar.
constexpr int kDrawsPerFirstEnemy = 8;
constexpr int kDrawsPerFirstHero = kDrawsPerFirstEnemy + 2;  // and special points, for the bar and for the glow
constexpr int kDrawsPerLaterUnit = 6;                        // effects, position, star, health, maximum, health test
constexpr int kDrawsPerCard = 7;                             // portrait, level, five stars

FightDescription::Entries partyOf(const NetObjectPtr& role) {
  FightDescription::Entries party = GameTools::GetSfsObjects(role, "TeamArr");
  if (NetObjectPtr companion = GameTools::GetSfsObject(role, "FriendObj")) party.push_back(std::move(companion));
  return party;
}

}  // namespace

bool Waves::InitData(const NetObjectPtr& role) {
  const auto heroes = mDescription.waveCount(Side::Heroes) > 0 ? mDescription.wave(Side::Heroes, 0) : partyOf(role);
  const auto enemies = mDescription.wave(Side::Enemies, 0);
  if (!heroes || !enemies) return false;
  mField.mTally = {};
  mField.mSlotDown.fill(true);
  build(Side::Heroes, *heroes, kDrawsPerFirstHero);
  build(Side::Enemies, *enemies, kDrawsPerFirstEnemy);
  return true;
}

bool Waves::ResetData(Side side) {
  const auto entries = mDescription.wave(side, ++(side == Side::Heroes ? mHeroWave : mEnemyWave));
  if (!entries) return false;
  mField.mTally.mRound = 0;
  mField.mSlotDown.fill(true);
  for (int slot : slotsOf(side)) mField.mUnits[slot].reset();
  build(side, *entries, kDrawsPerLaterUnit);
  for (int slot : kHeroSlots) {
    if (mField.has(slot)) mField.mRandom.skip(kDrawsPerCard);
  }
  return true;
}

bool Waves::isLeader(int slot) const {
  return !isHero(slot) && !hasNext(Side::Enemies) && slot % kSideSize == mDescription.leaderPosition();
}

// A second unit for the same slot takes the place of the first.
void Waves::build(Side side, const FightDescription::Entries& entries, int drawsPerUnit) {
  for (int i = 0; i < kSideSize && i < std::ssize(entries); ++i) {
    if (!GameTools::GetSfsObject(entries[i], "Hero")) continue;
    CNpc unit(entries[i], &mField.tables());
    const int position = unit.GetAtt(NPC_ATT_POS) % kSideSize;
    const int slot = slotsOf(side)[position < 0 ? i : position];
    mField.mUnits[slot] = std::move(unit);
    if (mField.hasHealth(slot)) mField.mSlotDown[slot] = false;
    mField.mRandom.skip(drawsPerUnit);
  }
}

}  // namespace velk
