// Brings the units of a fight's description onto the field, wave by wave.
#pragma once

#include "battle/rules/Battlefield.h"
#include "battle/rules/FightDescription.h"

namespace velk {

class Waves {
 public:
  Waves(Battlefield& field, const FightDescription& description) : mField(field), mDescription(description) {}

  // Builds both first waves; false, with nothing built, when the description lacks one of them.
  bool InitData(const NetObjectPtr& role);

  bool hasNext(Side side) const { return index(side) < mDescription.waveCount(side) - 1; }
  // Moves on to the side's next wave and builds it; false when the description lacks that one.
  bool ResetData(Side side);

  int index(Side side) const { return side == Side::Heroes ? mHeroWave : mEnemyWave; }
  bool isLeader(int slot) const;

 private:
  void build(Side side, const FightDescription::Entries& entries, int drawsPerUnit);

  Battlefield& mField;
  const FightDescription& mDescription;
  int mHeroWave = 0;
  int mEnemyWave = 0;
};

}  // namespace velk
