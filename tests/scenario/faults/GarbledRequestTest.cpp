// The local server against a client that lies.
#include <gmock/gmock.h>

#include <set>

#include "localserver/Commands.h"
#include "scenario/faults/Garble.h"
#include "support/server/Arena.h"

namespace velk::server {
namespace {

// Leaves the arena ready for the given step of the errand.
void leadUpTo(std::optional<Arena>& arena, const Errand& errand, const Step& goal) {
  arena.emplace(errand.teachStep);
  for (const Step& step : errand.steps) {
    // The goal is prepared too, but its request is left for the caller to send. It is known by its
    // address, so it must be an element of errand.steps and not a copy.
    arena->prepare(step);
    if (&step == &goal) return;
    arena->send(0, step.command, step.params);
  }
}

// A 0 may choose another operation or row, and a fight may have needed no medicine.
bool mayBeSound(const Garbling& garbling) {
  return garbling.what.ends_with(": 0") || garbling.what.ends_with("FightUseItem: emptied");
}

void spoilInEveryWay(const Errand& errand, const Step& step) {
  std::optional<Arena> arena;
  leadUpTo(arena, errand, step);
  // The holdings before and after the sound request are the two measures: a spoilt request may
  // gain nothing, or end with exactly what the sound one earned.
  const Holdings before = arena->holdings(0);
  arena->send(0, step.command, step.params);
  ASSERT_TRUE(arena->hasAccepted()) << "the sound request is refused";
  const Holdings earned = arena->holdings(0);

  for (std::size_t way = 0; way < singleGarblings(*step.params).size(); ++way) {
    const NetObjectPtr params = step.params->clone();
    // Garblings refer to the object they were made from, so the list is built anew for each clone.
    // Equal contents give an equal order, which lets the index stand for the same damage every
    // time.
    const Garbling garbling = singleGarblings(*params)[way];
    garbling.apply();
    // A refusal leaves the server as it was, which saves making another.
    if (arena->hasAccepted()) leadUpTo(arena, errand, step);
    EXPECT_EQ(arena->sendAndAudit(0, step.command, params), "") << garbling.what;
    // The server may overlook a key that does not matter.
    const Holdings after = arena->holdings(0);
    EXPECT_TRUE(gainsNothing(before, after) || after == earned || mayBeSound(garbling)) << garbling.what;
  }
}

TEST(GarbledRequests, BringNothingThatTheSoundRequestWouldNot) {
  for (const Errand& errand : errands()) {
    for (const Step& step : errand.steps) {
      SCOPED_TRACE(errand.name + ": " + step.command + " " + step.params->dump());
      spoilInEveryWay(errand, step);
    }
  }
}

TEST(GarbledRequests, OfEveryCommandAreRefusedBeforeTheLogin) {
  TestServer server;
  TestClient stranger(server.connector());
  // A set, because several steps may send the same command while commandNames() is matched one to
  // one.
  std::set<std::string> tried;
  for (const Step& step : everyStep()) {
    stranger.link().sendExtension(step.command, step.params);
    EXPECT_EQ(stranger.takePush(step.command)->getInt("code"), RET_NOT_LOGGED_IN) << step.command;
    tried.insert(step.command);
  }
  EXPECT_THAT(tried, testing::UnorderedElementsAreArray(commandNames())) << "each command needs a step in an errand";
}

// VELK_REQUESTS says how many.
TEST(GarbledRequests, InAnyOrderFromTwoPlayersLeaveTheAccountsSound) {
  constexpr int kRequestsPerArena = 500;
  const std::vector<Step> steps = everyStep();
  Chance chance(firstSeed());
  std::optional<Arena> arena;
  for (int sent = 0; sent < settingOr("VELK_REQUESTS", 2000); ++sent) {
    // The default of 2000 requests fills four arenas of 500. Step 50 stands twice in the list and
    // so comes up in two of eight draws.
    if (sent % kRequestsPerArena == 0) arena.emplace(chance.pick(std::array{0, 21, 22, 23, 25, 26, 50, 50}));
    const int player = chance.below(2);
    if (chance.oneIn(20)) arena->wait(chance.pick(std::array{4, 20, 3600, 86400}));
    if (chance.oneIn(50)) arena->reconnect(player);

    const Step& step = chance.pick(steps);
    const NetObjectPtr params = step.params->clone();
    // Params without keys have no garblings to pick from. The temporary list lives until the end
    // of the statement, so the reference that pick() returns is still valid when apply() runs.
    if (params->size() > 0 && chance.oneIn(4)) chance.pick(singleGarblings(*params)).apply();
    // The params are cut to 200 characters in the message, since an oversized text can run to
    // 20'000 and more.
    ASSERT_EQ(arena->sendAndAudit(player, step.command, params), "")
        << "request " << sent << ": " << step.command << " " << params->dump().substr(0, 200);
  }
}

}  // namespace
}  // namespace velk::server
