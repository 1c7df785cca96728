/*
 * Keeps the teams that gather for a team dungeon until their fight starts or they fall apart.
 * Every request comes through useTeams, which takes the player out of his team before it lists,
 * creates or joins one, so he never sits in two. The open teams are shared, transient state of the
 * game; seat and unseat change them and push the news to the other members. Timers fill seats with
 * computer-run players and start the teams that such players lead. They keep a team's id and look
 * it up again, as the team may be gone by then.
 */
#include "localserver/features/dungeons/Teams.h"

#include "localserver/Commands.h"
#include "localserver/model/Dungeons.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

enum TeamOperation : int { kList = 14, kCreate = 15, kJoin = 16, kLeave = 17 };
enum LeavingFor : int { kTeamList = 0, kStoryTab = 1 };

// The codes of the "SysTeamRemove" push.
enum TeamChange : int {
  kOutOfTeam = 700000,
  kLeftQuietly = 700001,
  kKicked = 700002,
  kMemberLeft = 700003,
  kMemberJoined = 700004,
};

constexpr int kFirstMateMs = 3000;
constexpr int kSecondMateMs = 6000;
// How long a computer-run leader waits after a player has joined him.
constexpr int kStartMs = 5000;

struct TeamTable {
  static constexpr char kFile[] = "server/teams.json";
  std::vector<TeamDungeon> dungeons;
  VELK_FIELDS(dungeons)
};

// Ids only count up, so a timer that fires late cannot take a newer team for the one it was set
// for.
struct Teams {
  static constexpr char kKey[] = "teams";
  int lastId = 0;
  std::vector<Team> open;
  VELK_FIELDS(lastId, open)
};

// The pointer leads into the vector of open teams. It holds only until a team is added or broken
// up.
template <class Predicate>
Team* findTeam(Game& game, Predicate matches) {
  std::vector<Team>& teams = game.transient<Teams>().open;
  const auto found = std::ranges::find_if(teams, matches);
  return found == teams.end() ? nullptr : &*found;
}

Team* teamWithId(Game& game, int id) {
  return findTeam(game, [id](const Team& team) { return team.id == id; });
}

// The reference is good until the next team is added or removed. A seat number out of range makes
// at() throw.
Team& addTeam(Game& game, int dungeon, int leader, int seat = 0) {
  Teams& teams = game.transient<Teams>();
  Team& team = teams.open.emplace_back(Team{.id = ++teams.lastId, .dungeon = dungeon, .leaderId = leader});
  team.seats.at(seat) = leader;
  return team;
}

// Each finished chapter opens one.
bool isOpenTo(const Account& account, int dungeon) {
  // If an index held 10 stages, a player whose furthest stage is 25 would have 25 / 10 = 2 and so
  // dungeons 0 and 1.
  return findTeamDungeon(dungeon) && dungeon < account.progress.furthestStage / kStagesPerIndex;
}

bool isComputerLed(Game& game, const Team& team) { return game.account(team.leader())->computerRun; }

NetObjectPtr describeMember(const Account* member) {
  const Party party = partyOf(*member);
  return makeObject({{"Name", member->name},
                     {"Leader", member->leader()->id},
                     {"LeadHero", npcEntry(*member, *member->leader())},
                     {"Team", heroIdList(party)},
                     {"TeamArr", npcEntries(party)}});
}

NetObjectPtr describeTeam(Game& game, const Team& team) {
  return makeObject({{"Id", team.id},
                     {"p1", team.dungeon},
                     {"Target", team.dungeon},
                     {"Leader", team.leader()},
                     {"Player", numberList({team.seats.begin(), team.seats.end()})},
                     {"PlayerArray", makeArray(team.members(game), describeMember)}});
}

void tellOthers(Game& game, const Team& team, const Account& mover, TeamChange change) {
  for (const Account* member : team.members(game)) {
    if (member->id == mover.id) continue;
    const NetObjectPtr push = describeTeam(game, team);
    push->put("code", change).put("Name", mover.name).put("p3", kTeamList);
    game.push(member->id, "SysTeamRemove", push);
  }
}

// Takes the first free seat, and gives false with nothing changed when the team is full.
bool seat(Game& game, Team& team, const Account& account) {
  const auto free = std::ranges::find(team.seats, kFreeSeat);
  if (free == team.seats.end()) return false;
  *free = account.id;
  tellOthers(game, team, account, kMemberJoined);
  return true;
}

// False when the player was in no team.
bool unseat(Game& game, int accountId) {
  Team* team = teamOf(game, accountId);
  if (!team) return false;
  const bool led = team->leader() == accountId;
  // A leader keeps his seat here, because the whole team is broken up below.
  if (!led) std::ranges::replace(team->seats, accountId, kFreeSeat);
  // Has to come before breakUp, which erases the team that this pointer leads to. When the leader
  // goes, the others are told that they are out as well.
  tellOthers(game, *team, *game.account(accountId), led ? kKicked : kMemberLeft);
  // A team of computer-run players alone has nobody to play for, so it goes too.
  if (led || std::ranges::all_of(team->members(game), &Account::computerRun)) breakUp(game, team->id);
  return true;
}

// The computer-run player outside the team whose level suits its dungeon best.
const Account* computerMateFor(Game& game, const Team& team) {
  const Account* mate = nullptr;
  // The visit goes on while the answer is true, so it ends at the first player who is not in the
  // team. The dungeon must exist, as its level is read unchecked; useTeams sees to that with
  // isOpenTo.
  game.visitByLevel(Game::Circle::ComputerRun, findTeamDungeon(team.dungeon)->level, [&](const Account& candidate) {
    if (!team.has(candidate.id)) mate = &candidate;
    return !mate;
  });
  return mate;
}

bool isAnybodyElseOnline(Game& game, const Team& team) {
  return std::ranges::any_of(game.online(), [&](int id) { return !team.has(id); });
}

// The last seat is kept for a real player while there is one who could take it.
void sendMateAfter(Game& game, int ms, int teamId) {
  game.after(ms, [teamId](Game& game) {
    Team* team = teamWithId(game, teamId);
    // With two or more seats free the mate comes in any case. With one left he comes only if
    // nobody outside the team is online.
    if (!team || (std::ranges::count(team->seats, kFreeSeat) == 1 && isAnybodyElseOnline(game, *team))) return;
    if (const Account* mate = computerMateFor(game, *team)) seat(game, *team, *mate);
  });
}

void keepComputerTeamOpen(Game& game, int dungeon) {
  const auto waits = [&](const Team& team) {
    return team.dungeon == dungeon && team.has(kFreeSeat) && isComputerLed(game, team);
  };
  if (findTeam(game, waits)) return;
  // Such a leader may sit anywhere, so that a guest can find free seats before him.
  const int seat = (game.transient<Teams>().lastId + 1) % kTeamSeats;
  // The makeshift team is there only to tell computerMateFor the dungeon. If no leader is found,
  // no team is added.
  if (const Account* leader = computerMateFor(game, {.dungeon = dungeon})) addTeam(game, dungeon, leader->id, seat);
}

// Asking for the list may itself add a computer-led team, so that a player need not find it empty.
// Full teams are left out.
Reply listTeams(Game& game, int dungeon) {
  keepComputerTeamOpen(game, dungeon);
  const NetArrayPtr list = makeArray();
  for (const Team& team : game.transient<Teams>().open) {
    if (team.dungeon == dungeon && team.has(kFreeSeat)) list->add(describeTeam(game, team));
  }
  return makeObject({{"p1", dungeon}, {"TeamList", list}});
}

Reply createTeam(Game& game, const Account& me, int dungeon) {
  const Team& team = addTeam(game, dungeon, me.id);
  // Each timer brings one mate at most, after 3 and after 6 seconds. This only sets them, so the
  // team is still in place for the reply.
  for (const int ms : {kFirstMateMs, kSecondMateMs}) sendMateAfter(game, ms, team.id);
  return describeTeam(game, team);
}

Reply joinTeam(Request& request, int dungeon, int teamId) {
  Game& game = request.game;
  const Account& me = request.me();
  // The client checks only a leader's health, and has no words for this refusal.
  if (me.health < kTeamHealthCost) {
    request.keepChanges();
    game.push(me.id, "SysNotice",
              makeObject({{"Str", "You need " + std::to_string(kTeamHealthCost) + " health to join a team."}}));
    return refuse(RET_NO_HEALTH);
  }
  Team* team = teamWithId(game, teamId);
  // The seat is tried last, so that nobody is seated in a team of another dungeon.
  if (!team || team->dungeon != dungeon || !seat(game, *team, me)) return refuse();
  // The mate is due after 3 seconds and the start after 5, so he is seated in time to fight.
  if (isComputerLed(game, *team)) {
    sendMateAfter(game, kFirstMateMs, teamId);
    game.after(kStartMs, [teamId](Game& game) {
      // startTeamFight works on its own copy of the team, as it breaks up the open one first. When
      // several players have joined, the first timer starts the fight and the later ones find no
      // team.
      if (const Team* ready = teamWithId(game, teamId)) startTeamFight(game, *ready);
    });
  }
  return describeTeam(game, *team);
}

// Only the push answers: it sends the client back to the list.
Reply leaveTeam(Game& game, int accountId, int reason) {
  const bool wasMember = unseat(game, accountId);
  // Going back to the list is always announced and changing to the story tab never is. For other
  // reasons it depends on whether the player was in a team.
  const bool announced = reason == kTeamList || (wasMember && reason != kStoryTab);
  game.push(accountId, "SysTeamRemove", makeObject({{"code", announced ? kOutOfTeam : kLeftQuietly}, {"p3", reason}}));
  return nullptr;
}

}  // namespace

const TeamDungeon* findTeamDungeon(int index) { return elementAt(table<TeamTable>().dungeons, index); }

// In the order of the seats, with free ones passed over, so the leader need not come first.
std::vector<Account*> Team::members(Game& game) const {
  std::vector<Account*> accounts;
  for (const int id : seats) {
    if (id != kFreeSeat) accounts.push_back(game.account(id));
  }
  return accounts;
}

Team* teamOf(Game& game, int accountId) {
  return findTeam(game, [accountId](const Team& team) { return team.has(accountId); });
}

// Tells nobody; callers send their pushes themselves. Pointers to open teams are no longer good
// afterwards.
void breakUp(Game& game, int teamId) {
  std::erase_if(game.transient<Teams>().open, [teamId](const Team& team) { return team.id == teamId; });
}

Reply useTeams(Request& request) {
  Game& game = request.game;
  const Account& me = request.me();
  const int operation = request.number("p");
  // Handled before the dungeon is checked, so a player can leave whatever "p1" says.
  if (operation == kLeave) return leaveTeam(game, me.id, request.number("p3"));

  const int dungeon = request.number("p1");
  // describeMember uses the leading hero of each member without a test, so an account without one
  // must not get into a team.
  if (!isOpenTo(me, dungeon) || !me.leader()) return refuse();
  unseat(game, me.id);
  if (operation == kList) return listTeams(game, dungeon);

  // Frees the seat when the player goes offline. The id is copied, because the account reference
  // belongs to this request, and unseat does nothing if he is in no team by then.
  game.whenOffline(me.id, [id = me.id](Game& game) { unseat(game, id); });
  if (operation == kCreate) return createTeam(game, me, dungeon);
  return operation == kJoin ? joinTeam(request, dungeon, request.number("p2")) : refuse();
}

}  // namespace velk::server
