// The server's description of a fight: its waves, items, scene and drops.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/rules/Slots.h"
#include "core/model/ServerData.h"
#include "core/model/Strings.h"

namespace velk {

// What an enemy leaves behind. Its place is its position in its wave, plus six for each wave before.
struct Drop {
  int place;
  IdCount item;
};

class FightDescription {
 public:
  using Entries = std::vector<NetObjectPtr>;

  FightDescription() = default;
  explicit FightDescription(NetObjectPtr data) : mFightData(data ? std::move(data) : makeObject()) {}

  const NetObjectPtr& data() const { return mFightData; }

  // No hero waves means that the player's own party fights.
  int waveCount(Side side) const;
  // The wave's units; nothing when the description lacks the wave.
  std::optional<Entries> wave(Side side, int index) const;
  // Of the last enemy wave, from 0 to 5.
  int leaderPosition() const { return mFightData->intOr("LeaderPos", kNoSlot); }

  std::optional<int> scene() const;
  IdCountList items() const { return GameTools::StrToIdCounts(mFightData->stringOr("Fabao")); }

  std::vector<Drop> itemDrops() const { return drops("fdi"); }
  std::vector<Drop> heroDrops() const { return drops("fdh"); }
  // The items, then the heroes, each list merged by id.
  IdCountList winnings() const;
  // The "fd" of a winner's report.
  NetObjectPtr claimedDrops() const;

 private:
  std::string dropText(std::string_view key) const;
  std::vector<Drop> drops(std::string_view key) const;

  NetObjectPtr mFightData = makeObject();
};

}  // namespace velk
