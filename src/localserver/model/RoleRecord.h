// An account as the client keeps it.
#pragma once

#include "localserver/model/Units.h"

namespace velk::server {

// The role record away from any board.
NetObjectPtr roleRecord(const Account& account);

// A reply of the given keys with the role record under "role".
NetObjectPtr withRole(const Account& account, NetEntries entries = {});

// The event codes of a stronghold's board: its pads, with the owner's party on the last.
IntArray cellsOf(const Stronghold& stronghold);
// A cell or pad on which a party stands. Its first unit leads.
NetObjectPtr partyEvent(const Party& party);

}  // namespace velk::server
