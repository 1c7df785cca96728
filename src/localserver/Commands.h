// The requests that the server answers: one function for each command, defined in features/.
#pragma once

#include "localserver/Request.h"

namespace velk::server {

// Applies one request in one transaction.
Reply runCommand(Game& game, Caller& caller, std::string_view name, const NetObjectPtr& params);
std::vector<std::string> commandNames();

// Entering the game
Reply verifySdkLogin(Request& request);
Reply listServers(Request& request);
Reply listRoles(Request& request);
Reply enterGame(Request& request);

// The new player's road
Reply teachFight(Request& request);
Reply suggestName(Request& request);
Reply confirmName(Request& request);

// Boards
Reply enterDungeon(Request& request);
Reply enterRaid(Request& request);
Reply moveOnBoard(Request& request);
Reply listFightRanks(Request& request);

// The stronghold
Reply showWorld(Request& request);
Reply showPeachTree(Request& request);
Reply showMoneyTree(Request& request);
Reply harvest(Request& request);
Reply useAltar(Request& request);
Reply buyPadEvent(Request& request);

// Heroes
Reply cultivate(Request& request);
Reply arrangeLineup(Request& request);
Reply summon(Request& request);

// Dungeon selection, teams and the tower
Reply showDungeons(Request& request);
Reply listLenders(Request& request);
Reply listReserves(Request& request);
Reply changeParty(Request& request);
Reply useTeams(Request& request);
Reply fightInTeam(Request& request);
Reply useTower(Request& request);

// Shop and bag
Reply showShop(Request& request);
Reply purchase(Request& request);
Reply useBag(Request& request);
Reply redeemCode(Request& request);
Reply useBowl(Request& request);
Reply signIn(Request& request);

// The expedition, missions, records and news
Reply travel(Request& request);
Reply useMissions(Request& request);
Reply useDefenseLog(Request& request);
Reply listRaidRanks(Request& request);
Reply useMail(Request& request);
Reply showNotice(Request& request);

}  // namespace velk::server
