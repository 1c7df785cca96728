/*
 * Reads the board's state from the server's records in `CUserData` at each call, keeping no copy,
 * and turns the party's moves into requests. The requests all go through `sendMove`, which picks
 * the raid's or the dungeon's call.
 */
#include "board/BoardRun.h"

#include "net/BrevaneServer.h"
#include "net/RequestCodes.h"

namespace velk {
namespace {

using namespace GameTools;

enum Move : int { kWalk = 0, kGoOn = 2, kStop = 3 };

}  // namespace

int BoardRun::cellCount() const { return GetSfsArraySize(GetSfsArray(mUser.GetFbData(), "es")); }

NetObjectPtr BoardRun::cell(int index) const {
  return index >= 0 && index < cellCount() ? GetSfsObject(GetSfsArray(mUser.GetFbData(), "es"), index) : nullptr;
}

int BoardRun::eventAt(int index) const {
  const NetObjectPtr entry = cell(index);
  return entry ? entry->getInt("e") : 0;
}

int BoardRun::boardInt(std::string_view key) const {
  const NetObjectPtr board = mUser.GetFbData();
  return board ? board->intOr(key) : 0;
}

int BoardRun::stepsUntilStop(int from, int chosen) const {
  // With 5 steps chosen from cell 4 and a stop on cell 6, the second pass returns 2. The chosen
  // cell itself needs no check, since the party halts there anyway.
  for (int steps = 1; steps < chosen; ++steps) {
    if (CUserData::CheckEventStop(eventAt(from + steps))) return steps;
  }
  return chosen;
}

// The request has no "Step", unlike that of a chosen walk.
void BoardRun::sendWalk() const { sendMove(kWalk, kPlainMove); }

void BoardRun::sendChosenWalk(int steps) const { sendMove(kWalk, kPlainMove, makeObject({{"Step", steps}})); }

void BoardRun::sendEventDone() const { sendMove(kGoOn, kPlainMove); }

void BoardRun::sendFightReport(bool won, NetObjectPtr report) const {
  sendMove(won ? kGoOn : kStop, kMoveAfterFight, std::move(report));
}

void BoardRun::sendLeave(Leaving how) const {
  sendMove(kStop, kPlainMove, makeObject({{"Result", static_cast<int>(how)}}));
}

void BoardRun::sendMove(int move, int flag, NetObjectPtr details) const {
  BrevaneServer& server = BrevaneServer::getSingleton();
  if (isRaid()) {
    server.sendSzMoveSeqIndex(move, flag, std::move(details));
  } else {
    server.sendFbMoveSeqIndex(move, flag, std::move(details));
  }
}

}  // namespace velk
