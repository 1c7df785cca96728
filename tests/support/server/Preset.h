// An account as a test wants to find it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velk::server {

struct Account;

struct PresetHero {
  int npc = 0;
  int level = 1;
  int star = 0;
};

// What is not given is as for a new player, except that the tutorial is over.
struct Preset {
  int level = 1;
  std::optional<int> ingots;
  std::optional<int> coins;
  std::optional<int> health;
  // In place of the first heroes. They fill the open places in order; their points are not allotted.
  std::vector<PresetHero> heroes;
  // Counts by item id; 0 takes away a new player's item.
  std::map<int, int> items;
  // The lessons of earlier steps count as done.
  int teachStep = 50;
  // The furthest open stage, as chapter x 100 + stage; those before it are cleared.
  int progress = 0;
  std::string name = "Wukong";
};

void applyPreset(const Preset& preset, Account& account);

}  // namespace velk::server
