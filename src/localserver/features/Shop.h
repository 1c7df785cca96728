// Recharges, and what ingots buy.
#pragma once

#include "localserver/model/Account.h"

namespace velk::server {

// Credits and closes the account's open recharge order. Gives what it brought: nothing if none was open.
Items settleOrder(Account& account);

}  // namespace velk::server
