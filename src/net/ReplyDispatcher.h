// Routes each reply and push of the game server to the shared player state and to the screen that wants it.
#pragma once

#include <string>

#include "platform/link/NetObject.h"

namespace velk {

class BrevaneServer;
class CUserData;

// An unknown command is ignored.
void dispatchReply(BrevaneServer& server, CUserData& userData, const std::string& command, const NetObjectPtr& params);

}  // namespace velk
