// The client plays the fights: the server describes one, and settles the report that comes back.
#pragma once

#include "localserver/Dice.h"
#include "localserver/model/Units.h"

namespace velk::server {

struct Fight {
  // Wave by wave. The first unit of the last wave is the leader.
  std::vector<Party> enemies;
  // Without any, the client takes the role record's party.
  std::vector<Party> heroes;
  Items medicine;
  // Only shown. Whoever describes a fight remembers its drops and grants those, never the report's copy.
  Items drops;
  std::optional<int> scene;
};

// One line of a drop table.
struct Drop {
  int item = 0;
  int count = 1;
  int chance = 100;  // per cent
  VELK_FIELDS(item, count, chance)
};

std::vector<Party> wavesOf(const std::vector<Band>& bands);
Items medicineOf(const Account& account);
Items rollDrops(const std::vector<Drop>& drops, Dice& dice);

// The FightData that goes under "DATA_FIGHT".
NetObjectPtr fightData(const Fight& fight);

// Takes the report's "FightUseItem" out of the bag. False when it lists anything but medicine that the account has.
[[nodiscard]] bool spendMedicine(Account& account, const NetObject& report);

// Grants party experience and returns the role keys with which a result screen shows it.
NetObjectPtr grantFightExp(Account& account, int exp);

}  // namespace velk::server
