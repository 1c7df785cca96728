// A server that has gone mad. Nothing that it says may crash the client or keep a frame from ending; whether the game
// can go on afterwards is not asked. The environment variables are those of MonkeyTest.cpp.
#include <fmt/ranges.h>

#include <set>

#include "platform/base/Log.h"
#include "scenario/faults/Garble.h"
#include "scenario/faults/Monkey.h"

namespace velk {
namespace {

constexpr int kInputsPerLife = 400;
// Gives 4000 / 400 = 10 lives. The division rounds down, so a setting below 400 plays none.
constexpr int kInputsInShortRun = 4000;

// Spoilt replies name files and keys that do not exist, by the thousand.
class GarbledReplies : public testing::Test {
  void SetUp() override {
    Log::setSink([](Log::Level level, const std::string& line) {
      if (level != Log::Level::Error) std::fprintf(stderr, "%s\n", line.c_str());
    });
    Log::setDebug(settingOr("VELK_MONKEY_TRACE", 0));
  }
  // The sink and the faults belong to the whole process, so the filter is taken off again and the
  // faults that the spoilt replies caused are cleared away.
  void TearDown() override {
    Log::setSink({});
    Log::takeFaults();
  }
};

// Replies to one command are different kinds if p or code differs, so a success and a refusal are
// both kept.
std::string kindOf(const std::string& command, const NetObject& reply) {
  return fmt::format("{} p {} code {}", command, reply.intOr("p"), reply.intOr("code"));
}

void garble(NetObject& keys, Chance& chance) {
  const auto garblings = chance.oneIn(3) ? singleGarblings(keys) : wholesaleGarblings(keys, chance);
  // Keys without an entry have no garblings, and a wholesale draw may keep none. pick() needs at
  // least one, as it takes a remainder by the size.
  if (garblings.empty()) return;
  const Garbling& garbling = chance.pick(garblings);
  Log::debug("monkey: garbles {}", garbling.what);
  garbling.apply();
}

void forEachLife(const std::function<void(Monkey&)>& live) {
  for (int life = 0; life < settingOr("VELK_MONKEY_INPUTS", kInputsInShortRun) / kInputsPerLife; ++life) {
    // The logged number is the seed of this life: life 7 of a run from seed 0 has the seed that
    // comes first when VELK_MONKEY_SEED is 7.
    Log::info("monkey: life {}", firstSeed() + life);
    Monkey monkey(firstSeed() + life);
    live(monkey);
  }
}

TEST_F(GarbledReplies, WhereTheyAreAwaited) {
  // Spoiling these ends most lives before they have begun.
  const std::set<std::string> roadIn = {"LOGIN_RET", "SdkLogin", "GetSvr", "RecvRoles", "joinRoom", "GetWorld"};
  std::map<std::string, int> garbled;
  forEachLife([&](Monkey& monkey) {
    monkey.player().wire().editEveryReply([&](const std::string& command, NetObject& reply) {
      // The draws come from the monkey's own Chance, so its seed settles the spoiling along with
      // the inputs. An added draw shifts all that follow.
      if (!monkey.chance().oneIn(roadIn.contains(command) ? 20 : 3)) return;
      ++garbled[command];
      garble(reply, monkey.chance());
    });
    for (int input = 0; input < kInputsPerLife; ++input) monkey.play();
  });
  Log::info("garbled {}", garbled);
}

TEST_F(GarbledReplies, ARoleWithoutItsPartyIsSafeToPutOnTheMap) {
  auto player = Player::inHub();
  // The test has no expectation of its own: it is passed by getting through the taps below with
  // the party missing.
  player.wire().editReply("GetFb", [](NetObject& reply) { reply.remove("TeamArr"); });
  player.tap("Panel_30").tap("btnFuben").tap("btnWorldFbClose").tap("btnBag");
}

// What the local server sends seldom or never.
std::vector<Message> rareMessages() {
  using enum Message::Kind;
  // Code and p are 0 unless the keys bring their own, as those of SysTeamRemove do.
  const auto push = [](const char* command, NetEntries keys = {}) {
    const NetObjectPtr params = makeObject({{"code", 0}, {"p", 0}});
    params->merge(*makeObject(keys));
    return Message{Extension, makeObject({{"cmd", command}, {"params", params}})};
  };
  std::vector<Message> messages = {
      push("QS", {{"Name", "wukong"}, {"Pwd", "secret"}}),
      push("UseItem", {{"TeachCount", 24}}),
      push("BuyItem", {{"TeachCount", 50}, {"BagList", "19200,1"}}),
      push("fbfabao", {{"Pos", 3}}),
      push("SysNotice", {{"Str", "Good day"}}),
      push("SysSzAlert", {{"Alert", 1}, {"Result", 1}, {"Date", "today"}, {"Enemy", "Bajie"}}),
      push("SysAddItem", {{"AddItem", makeArray({makeObject({{"Id", 21000}, {"Num", 2}})})}}),
      {PublicMessage, makeObject({{"message", "Hello"}, {"data", makeObject({{"Name", "Bajie"}})}, {"room", "x"}})},
      {LoginError, makeObject({{"errorMessage", "200000,http://localhost/"}})},
      {JoinRoom, makeObject({{"room", "The Lobby"}})},
      {JoinRoomError, makeObject({{"errorMessage", "Full"}})},
      {UserExitRoom, makeObject({{"room", "x"}, {"user", "Bajie"}})},
  };
  for (int code = 700000; code <= 700004; ++code) {
    messages.push_back(push("SysTeamRemove", {{"code", code}, {"p3", 1}, {"Name", "Bajie"}}));
  }
  // These carry nothing besides code and p, so a handler that looks for more finds it missing.
  for (const char* command : {"move", "CreateRole", "Nantianmen", "GetHeroes", "enemyEnterSz", "EszMoveSeqIndex",
                              "SzRemoveEnemy", "SysRecive", "NoSuchCommand"}) {
    messages.push_back(push(command));
  }
  return messages;
}

void pushAgain(const Message& sample, Monkey& monkey) {
  // garble() changes a message in place, so a clone is spoilt and the sample stays whole for later
  // picks.
  const Message stray{sample.kind, sample.body->clone()};
  Log::debug("monkey: hears {}", stray.body->stringOr("cmd"));
  const NetObjectPtr params = stray.body->findObject("params");
  // With params present, just those are spoilt, which keeps "cmd" intact and lets the message
  // reach its handler. Kinds without params, such as JoinRoom, have their body spoilt instead.
  if (monkey.chance().oneIn(2)) garble(params ? *params : *stray.body, monkey.chance());
  monkey.player().wire().push(stray);
}

// Every kind of reply heard so far comes again at random moments, half of the time spoilt.
TEST_F(GarbledReplies, WhereNobodyAskedForThem) {
  // The list and the kinds outlast a single life, so later lives choose from all that earlier ones
  // heard.
  std::vector<Message> heard = rareMessages();
  std::set<std::string> kinds;
  int pushed = 0;
  forEachLife([&](Monkey& monkey) {
    Wiretap& wire = monkey.player().wire();
    for (int input = 0; input < kInputsPerLife; ++input) {
      monkey.play();
      for (const auto& [command, reply, room] : wire.replies()) {
        if (!kinds.insert(kindOf(command, *reply)).second) continue;
        heard.push_back({Message::Kind::Extension, makeObject({{"cmd", command}, {"params", reply}})});
      }
      // Spells of peace let the monkey get somewhere.
      if (input % 200 >= 100 && wire.hasLine()) {
        // In a life of 400 inputs, 100 to 199 and 300 to 399 are the noisy ones, so it hears at
        // most 200 stray messages.
        pushAgain(monkey.chance().pick(heard), monkey);
        ++pushed;
      }
      // Keeps the next round from going through the same replies again.
      wire.forget();
    }
  });
  Log::info("{} stray messages of {} kinds", pushed, heard.size());
}

}  // namespace
}  // namespace velk
