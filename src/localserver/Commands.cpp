/*
 * Finds the handler for a request by name and runs it inside one transaction. `runCommand` hands
 * `dispatch` a copy of the caller, and `dispatch` checks the scope before it calls the handler.
 * The copy replaces the real caller only after a commit, so the login state and the save change
 * together.
 */
#include "localserver/Commands.h"

namespace velk::server {
namespace {

// A zone request needs a login; a room request needs the player to have entered the game as well.
enum class Scope { Room, Zone };

// A row that names no scope gets the stricter one.
struct Command {
  std::string_view name;
  Reply (*handler)(Request&);
  Scope scope = Scope::Room;
};

constexpr Command kCommands[] = {
    // Entering the game
    {"SdkLogin", verifySdkLogin, Scope::Zone},
    {"GetSvr", listServers, Scope::Zone},
    {"RecvRoles", listRoles, Scope::Zone},
    {"joinRoom", enterGame, Scope::Zone},

    // The new player's road
    {"GetTeach", teachFight},
    {"RandName", suggestName},
    {"ConName", confirmName},

    // Boards
    {"playerEnterFb", enterDungeon},
    {"playerEnterSz", enterRaid},
    {"FbMoveSeqIndex", moveOnBoard},
    {"SzMoveSeqIndex", moveOnBoard},
    {"GetFbMonRank", listFightRanks},

    // The stronghold
    {"GetWorld", showWorld},
    {"Taoshu", showPeachTree},
    {"Yaoqianshu", showMoneyTree},
    {"Harvest", harvest},
    {"Jitan", useAltar},
    {"BuyItem", buyPadEvent},

    // Heroes
    {"XiuXian", cultivate},
    {"GetTeam", arrangeLineup},
    {"Qing1", summon},

    // Dungeon selection, teams and the tower
    {"GetFb", showDungeons},
    {"GetFHeroes", listLenders},
    {"GetNotTeamHeroes", listReserves},
    {"ChangeTN", changeParty},
    {"GetFbTeam", useTeams},
    {"TeamFb", fightInTeam},
    {"GetWdd", useTower},

    // Shop and bag
    {"GetShop", showShop},
    {"Chong", purchase},
    {"GetItems", useBag},
    {"DuiCode", redeemCode},
    {"Ju", useBowl},
    {"Qiandao", signIn},

    // The expedition, missions, records and news
    {"QuJing", travel},
    {"Mission", useMissions},
    {"Defense", useDefenseLog},
    {"Score", listRaidRanks},
    {"Mail", useMail},
    {"GongGao", showNotice},
};

// Whether the request was malformed is asked after the handler has run; its reply is then thrown
// away for a refusal.
Reply dispatch(std::string_view name, Request& request) {
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) return refuse();
  const Caller& caller = request.caller;
  // For a room request the login alone is not enough: the account itself must be found.
  const bool allowed = command->scope == Scope::Zone ? caller.loggedIn() : !!request.game.account(caller.accountId);
  if (!allowed) return refuse(RET_NOT_LOGGED_IN);
  const Reply reply = command->handler(request);
  return request.isMalformed() ? refuse() : reply;
}

}  // namespace

std::vector<std::string> commandNames() {
  std::vector<std::string> names;
  for (const Command& command : kCommands) names.emplace_back(command.name);
  return names;
}

Reply runCommand(Game& game, Caller& caller, std::string_view name, const NetObjectPtr& params) {
  Caller changed = caller;
  Request request(game, changed, params);
  Reply reply;
  bool accepted = false;
  const bool committed = game.transact([&] {
    reply = dispatch(name, request);
    // No reply counts as success. A refusal undoes the handler's changes unless it asked to keep
    // them and the request was well formed.
    accepted = !reply || reply->intOr("code") == RET_OK || (request.keepsChanges() && !request.isMalformed());
    return accepted;
  });
  if (committed) caller = changed;
  // The work was accepted but could not be saved, so the handler's reply tells of changes that
  // were rolled back and must not go out.
  if (accepted && !committed) reply = refuse(RET_SAVE_FAILED);
  if (!reply) return reply;

  if (!reply->contains("code")) reply->put("code", RET_OK);
  // The request's "p" is echoed, also on a refusal, unless the handler set its own: a "Harvest"
  // with "p" 2 is answered with "p" 2.
  if (const int* p = params->findAs<int>("p"); p && !reply->contains("p")) reply->put("p", *p);
  return reply;
}

}  // namespace velk::server
