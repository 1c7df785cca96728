/*
 * Reads the server's fight data on demand and turns it into waves, a scene and drops. Nothing is
 * cached: each call goes back to the one shared object. The drop lists pass from dropText() as raw
 * text to drops(), which parses them, and to claimedDrops(), which hands them back unparsed.
 */
#include "battle/rules/FightDescription.h"

#include <fmt/core.h>

#include <algorithm>

namespace velk {
namespace {

// A missing wave costs a frame, so the count must not be any number that the server likes.
constexpr int kMaxWaves = 99;

IdCountList mergedById(const std::vector<Drop>& drops) {
  IdCountList merged;
  for (const Drop& drop : drops) GameTools::mergeIdCount(merged, drop.item);
  return merged;
}

}  // namespace

int FightDescription::waveCount(Side side) const {
  return std::clamp(mFightData->intOr(side == Side::Heroes ? "HTMax" : "ETMax"), 0, kMaxWaves);
}

std::optional<FightDescription::Entries> FightDescription::wave(Side side, int index) const {
  const NetObjectPtr team = mFightData->findObject(fmt::format("Team{}{}", side == Side::Heroes ? 'A' : 'B', index));
  // Tells a wave without a list, which gives nothing, from one whose list is there but empty.
  if (!GameTools::GetSfsArray(team, "NpcList")) return std::nullopt;
  return GameTools::GetSfsObjects(team, "NpcList");
}

std::optional<int> FightDescription::scene() const {
  const int* scene = mFightData->findAs<int>("Scene");
  return scene ? std::optional(*scene) : std::nullopt;
}

IdCountList FightDescription::winnings() const {
  IdCountList won = mergedById(itemDrops());
  // Appended and not merged, so an id that is both an item's and a hero's keeps two entries.
  for (const IdCount& hero : mergedById(heroDrops())) won.push_back(hero);
  return won;
}

NetObjectPtr FightDescription::claimedDrops() const {
  const NetObjectPtr claim = makeObject();
  for (const char* key : {"fdi", "fdh"}) {
    // A list without text is left out of the claim altogether.
    if (const std::string text = dropText(key); !text.empty()) claim->put(key, text);
  }
  return claim;
}

std::string FightDescription::dropText(std::string_view key) const {
  const NetObjectPtr lists = mFightData->findObject("fd");
  return lists ? lists->stringOr(key) : "";
}

std::vector<Drop> FightDescription::drops(std::string_view key) const {
  const std::vector<int> numbers = GameTools::StrToVector(dropText(key), ';');
  std::vector<Drop> drops;
  // The numbers come in threes of place, id and count: "2;501;3" is three of item 501 at place 2.
  // A list with a broken group yields no drops at all.
  if (numbers.size() % 3 != 0) return drops;
  for (std::size_t i = 0; i < numbers.size(); i += 3) drops.push_back({numbers[i], {numbers[i + 1], numbers[i + 2]}});
  return drops;
}

}  // namespace velk
