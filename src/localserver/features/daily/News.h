// What may have happened at the stronghold by the time its owner comes home.
#pragma once

#include "localserver/Game.h"

namespace velk::server {

// A computer-run rival raids the account if one is due.
void sufferDueRaid(Game& game, Account& account);

// Delivers the letters that are due, and counts those not yet read.
int deliverMail(Account& account);

}  // namespace velk::server
