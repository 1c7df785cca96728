/*
 * Writes a preset over an account, field by field. What the preset leaves out mostly stays as the
 * account had it, so callers equip a new account first.
 */
#include "support/server/Preset.h"

#include "localserver/Codes.h"
#include "localserver/model/Dungeons.h"

namespace velk::server {

void applyPreset(const Preset& preset, Account& account) {
  account.level = preset.level;
  account.health = preset.health.value_or(account.maxHealth());

  // The lineup goes with the heroes, so that it names none that are gone. An empty list leaves
  // both alone.
  if (!preset.heroes.empty()) {
    account.heroes.clear();
    account.lineup = {};
  }
  for (const auto& [npc, level, star] : preset.heroes) account.enlist({.npc = npc, .level = level, .star = star});

  for (const auto& [item, count] : preset.items) account.bag[item] = count;
  if (preset.ingots) account.bag[kIngots] = *preset.ingots;
  if (preset.coins) account.bag[kCoins] = *preset.coins;
  // Zeros are written above and swept here, so an item preset to 0 has no entry.
  std::erase_if(account.bag, [](const auto& item) { return item.second == 0; });

  const auto step = static_cast<TeachStep>(preset.teachStep);
  // Strictly past: a preset at the altar step still has it to do.
  const bool pastAltar = step > TeachStep::Altar;
  const bool pastSummon = step > TeachStep::Summon;
  account.tutorial = {step, pastAltar, pastAltar, pastSummon, pastSummon, pastSummon};
  account.loginCount = step > TeachStep::Dungeon;
  if (step > TeachStep::Naming) account.name = preset.name;

  account.progress = {.furthestStage = preset.progress, .lastStage = preset.progress};
  // Not each number is a stage. Progress 103 tries 0 to 102, gives stars to those found, and
  // leaves 103 without.
  for (int stage = 0; stage < preset.progress; ++stage) {
    if (findStage(stage)) account.progress.stars[stage] = 3;
  }
}

}  // namespace velk::server
