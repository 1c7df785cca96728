#include "support/server/Arena.h"

#include <algorithm>
#include <set>

#include "localserver/Codes.h"
#include "localserver/Game.h"
#include "platform/base/Clock.h"

namespace velk::server {
namespace {

Holdings holdingsOf(const Account& account) {
  Holdings holdings = {{"level", account.level},     {"exp", account.exp},
                       {"health", account.health},   {"stage", account.progress.furthestStage},
                       {"score", account.raidScore}, {"altar", account.stronghold.altarLevel}};
  for (const auto& [item, count] : account.bag) holdings["item " + std::to_string(item)] = count;
  for (const Hero& hero : account.heroes) {
    const std::string name = "hero " + std::to_string(hero.id);
    holdings.insert({{name + " level", hero.level}, {name + " exp", hero.exp}, {name + " star", hero.star}});
    for (int level : hero.skills) holdings[name + " skills"] += level;
    for (int book : hero.books) {
      if (book >= 0) ++holdings["item " + std::to_string(book)];
    }
  }
  return holdings;
}

std::string flawOf(const Account& account) {
  for (const auto& [what, amount] : holdingsOf(account)) {
    if (amount < 0) return what + " is negative";
  }
  for (const Hero& hero : account.heroes) {
    if (hero.freePoints() < 0 || std::ranges::min(hero.points) < 0) return "a hero has points that he never earned";
  }
  std::set<int> placed;
  for (int id : account.lineup) {
    if (id != 0 && (!account.hero(id) || !placed.insert(id).second)) return "the lineup has a stranger or a twin";
  }
  if (placed.empty()) return "the lineup is empty";
  if (account.lent && account.lineup.at(account.lent->place) != 0) return "the guest shares a place";
  return "";
}

}  // namespace

bool gainsNothing(const Holdings& before, const Holdings& after) {
  return std::ranges::all_of(after, [&](const auto& holding) {
    return holding.second <= (before.contains(holding.first) ? before.at(holding.first) : 0);
  });
}

Arena::Arena(int teachStep) {
  Clock::fix(kErrandDayMs);
  mServer.emplace();
  mClients[0].emplace(*mServer, errandRunner(teachStep), kLogins[0]);
  Preset neighbour = errandRunner();
  neighbour.level = 50;
  mClients[1].emplace(*mServer, neighbour, kLogins[1]);
}

Arena::~Arena() { Clock::release(); }

void Arena::prepare(const Step& step) {
  wait(step.seconds);
  if (step.meanwhile) mServer->transact([&](Game& game) { step.meanwhile(game, *game.accountOf(kLogins[0])); });
}

void Arena::wait(int seconds) {
  Clock::advance(seconds * std::int64_t{1000});
  mClients[0]->link().processEvents();
}

void Arena::reconnect(int player) { mClients[player].emplace(*mServer, kLogins[player]); }

// Some requests are answered by a push alone, and no reply means no refusal.
void Arena::send(int player, const std::string& command, const NetObjectPtr& params) {
  TestClient& client = *mClients[player];
  while (client.takeEvent(NetEventType::EXTENSION_RESPONSE)) continue;
  client.link().sendExtension(command, params);
  const NetObjectPtr reply = client.takePush(command);
  mAccepted = !reply || reply->getInt("code") == RET_OK;
}

std::string Arena::sendAndAudit(int player, const std::string& command, const NetObjectPtr& params) {
  const Holdings own = holdings(player), others = holdings(1 - player);
  send(player, command, params);
  if (!mClients[player]->link().isConnected()) return "the connection is lost";
  if (!mAccepted && holdings(player) != own) return "a refusal has changed what the player owns";
  // A team's leader takes its members into the fight, at their cost.
  if (const Holdings now = holdings(1 - player); command == "TeamFb" ? !gainsNothing(others, now) : now != others) {
    return "the other player's holdings have changed";
  }
  std::string flaw;
  mServer->edit(kLogins[player], [&](const Account& account) { flaw = flawOf(account); });
  return flaw;
}

Holdings Arena::holdings(int player) {
  Holdings found;
  mServer->edit(kLogins[player], [&](const Account& account) { found = holdingsOf(account); });
  return found;
}

}  // namespace velk::server
