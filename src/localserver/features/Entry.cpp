// From the login into the room.
#include "localserver/Commands.h"
#include "localserver/model/RoleRecord.h"

namespace velk::server {

// There is no channel to ask about the token, so the user only has to be the one who logged in.
Reply verifySdkLogin(Request& request) {
  return request.text("userId") == request.caller.login ? makeObject() : refuse(LOGIN_ERR_SDK);
}

Reply listServers(Request& request) {
  const NetObjectPtr server = makeObject({{"SvrId", kServerId},
                                          {"SvrName", kServerName},
                                          {"SvrIp", kLoopback},
                                          {"SvrPort", request.game.options().port},
                                          {"rec", 1}});
  // An account comes into being when `listRoles` is first asked, so a login that has not got that
  // far is told 0 as its last server.
  const bool hasPlayed = request.game.accountOf(request.caller.login) != nullptr;
  return makeObject({{"SvrList", makeArray({server})}, {"LastSvrId", hasPlayed ? kServerId : 0}});
}

Reply listRoles(Request& request) {
  if (request.number("p") != kServerId) return refuse();
  Account* account = request.game.accountOf(request.caller.login);
  // Has to be read before the account is made: the pointer is set below, and the reply still has
  // to tell a new player from an old one.
  const bool isNew = !account;
  if (isNew) {
    account = &request.game.addAccount(request.caller.login);
    equipNewPlayer(*account);
  }
  return makeObject({{"arrRole", makeArray({roleRecord(*account)})},
                     {"New", int{isNew}},
                     {"SvrId", kServerId},
                     {"SvrName", kServerName}});
}

Reply enterGame(Request& request) {
  Account* account = request.game.accountOf(request.caller.login);
  // Role 0 is the only one, since `listRoles` lists a single role. No account is made here, so the
  // role list has to be asked for first.
  if (!account || request.number("RoleIndex") != 0) return refuse();
  // Set after both checks, so a refused entry leaves the caller's account as it was.
  request.caller.accountId = account->id;
  // A player still at the dungeon step or before it is not counted here. `leave` in Moves.cpp
  // raises the count to at least 1 when the first board is left.
  if (account->tutorial.step > TeachStep::Dungeon) ++account->loginCount;
  account->note(Deed::Login);
  return roleRecord(*account);
}

}  // namespace velk::server
