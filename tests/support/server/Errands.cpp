#include "support/server/Errands.h"

#include "localserver/features/board/Run.h"
#include "localserver/model/Offers.h"
#include "localserver/model/Rivals.h"
#include "support/server/TestClient.h"

namespace velk::server {
namespace {

constexpr int kMedicine = 24000;
constexpr int kBook = 18003;

// What a new server calls the runner's heroes and those of others.
struct Cast {
  int hero = 0;
  int stone = 0;
  int reserve = 0;
  int rival = 0;
  int guest = 0;
};

Cast findCast() {
  Cast cast;
  TestServer server;
  server.preset(kTestLogin, errandRunner());
  server.transact([&](Game& game) {
    const Account& me = *game.accountOf(kTestLogin);
    const Account& rival = *nearestOthers(game, me, Game::Circle::Peers, 1).front();
    cast = {me.heroes.front().id, starStoneOf(me.heroes.front()), me.heroes.back().id, rival.id, rival.leader()->id};
  });
  return cast;
}

// "p" and then "p1", "p2" and so on.
Step op(std::string command, std::vector<NetValue> values) {
  const NetObjectPtr params = makeObject();
  for (std::size_t i = 0; i < values.size(); ++i) params->put(i == 0 ? "p" : "p" + std::to_string(i), values[i]);
  return {std::move(command), params};
}

Step after(int seconds, Step step) {
  step.seconds = seconds;
  return step;
}

Step given(std::function<void(Game&, Account&)> meanwhile, Step step) {
  step.meanwhile = std::move(meanwhile);
  return step;
}

Step move(std::string command, int kind, int type, const NetObjectPtr& object = nullptr) {
  return {std::move(command), makeObject({{"EnterFb", kind}, {"Type", type}, {"Obj", object}})};
}

NetArrayPtr usedMedicine() { return makeArray({makeObject({{"Id", kMedicine}, {"Num", 2}})}); }

Step winLastFight(std::string command, int hero) {
  const std::string id = std::to_string(hero);
  const NetObjectPtr report = makeObject(
      {{"Result", 1}, {"HeroData", makeObject({{"nhp" + id, 9}, {"nsp" + id, 50}})}, {"FightUseItem", usedMedicine()}});
  const auto reachTheEnd = [](Game&, Account& me) {
    Run& run = me.state<Run>();
    run.cell = static_cast<int>(run.cells.size()) - 1;
    run.eventDone = false;
  };
  return given(reachTheEnd, move(std::move(command), 2, 1, report));
}

Errand entry() {
  return {"Entry",
          {{"SdkLogin", makeObject({{"userId", kTestLogin}, {"token", "local"}})},
           {"GetSvr"},
           op("RecvRoles", {kServerId}),
           {"joinRoom", makeObject({{"RoleIndex", 0}})},
           op("GetTeach", {0}),
           op("GetTeach", {20}),
           op("RandName", {0}),
           {"ConName", makeObject({{"Name", "Ann"}})}},
          0};
}

Errand dungeon(const Cast& cast) {
  const std::string board = "FbMoveSeqIndex";
  return {"Dungeon",
          {op("GetFb", {0}),
           op("GetFb", {1, 1, 0}),
           op("GetFHeroes", {2}),
           op("ChangeTN", {2, cast.guest}),
           {"playerEnterFb", makeObject({{"FbIndex", 100}})},
           move(board, 2, 0),
           move(board, 0, 0, makeObject({{"Step", 1}})),
           move(board, 2, 0),
           move(board, 0, 0),
           winLastFight(board, cast.hero),
           op("GetFbMonRank", {4}),
           move(board, 3, 0)}};
}

Errand raid(const Cast& cast) {
  const auto beRaided = [rival = cast.rival](Game& game, Account& me) {
    settleRaid(game, *game.account(rival), me, true);
  };
  return {"Raid",
          {op("playerEnterSz", {0}), winLastFight("SzMoveSeqIndex", cast.hero), move("SzMoveSeqIndex", 3, 0),
           given(beRaided, op("Defense", {0})), op("Defense", {1, cast.rival}), op("Score", {0})}};
}

Errand teamAndTower() {
  Step towerWon = op("GetWdd", {2, 1});
  towerWon.params->put("FightUseItem", usedMedicine());
  return {
      "TeamAndTower",
      {op("GetFb", {2, 0, 0}), op("GetFbTeam", {14, 0, 0}), op("GetFbTeam", {16, 0, 1}), op("GetFbTeam", {17, 0, 1, 0}),
       op("GetFbTeam", {15, 0}), after(10, op("TeamFb", {0})), op("TeamFb", {1, 1}), op("GetWdd", {0, 0}),
       op("GetWdd", {1, 0}), towerWon, after(86400, op("GetWdd", {0, 0})), op("GetWdd", {1, 1})}};
}

Errand stronghold() {
  return {"Stronghold",
          {{"GetWorld"},
           op("Taoshu", {0}),
           op("Yaoqianshu", {0}),
           op("Harvest", {1}),
           op("Harvest", {2}),
           op("Jitan", {1}),
           op("Jitan", {2}),
           op("Jitan", {3}),
           {"BuyItem", makeObject({{"iid", 200}, {"in", 1}})}}};
}

Errand cultivation(const Cast& cast) {
  const int hero = cast.hero;
  return {"Cultivation",
          {op("XiuXian", {0}), op("XiuXian", {4, hero, kPeach, 3}), op("XiuXian", {5, hero}),
           op("XiuXian", {6, hero, 1, 2, 3}), op("XiuXian", {7, hero}), op("XiuXian", {8, hero}),
           op("XiuXian", {11, hero, 22}), op("XiuXian", {12, hero, kBook, 1}), op("XiuXian", {13, hero, 1}),
           op("XiuXian", {14, hero, cast.stone})}};
}

Errand party(const Cast& cast) {
  const auto sitOut = [](Game&, Account& me) { std::ranges::replace(me.lineup, me.heroes.back().id, 0); };
  return {"Party",
          {op("GetTeam", {0}), given(sitOut, op("GetTeam", {10, 3, 0, cast.reserve})), op("GetTeam", {20, 0, 3}),
           op("GetNotTeamHeroes", {0, 1}), given(sitOut, op("ChangeTN", {0, 1, cast.reserve})),
           op("ChangeTN", {1, 1, 2}), op("Qing1", {1}), op("Qing1", {5})}};
}

Errand shop() {
  TestServer server;
  const NetObjectPtr stock = TestClient(server).ask("GetShop", {{"p", 100}});
  const NetObject& pack = *stock->getArray("Shop0")->at(1);
  const NetObject& goods = *stock->getArray("Shop1")->at(1);
  const auto bePolled = [](Game&, Account& me) { me.state<Recharges>().open->polled = true; };
  return {
      "Shop",
      {op("GetShop", {100}), op("GetShop", {109}),
       op("Chong", {1, 1, goods.getInt("Id"), goods.getInt("Num"), goods.getInt("Price")}),
       op("Chong", {-2, 1, pack.getInt("Num"), pack.getInt("Present"), pack.getInt("Price"), kDefaultRechargeToken}),
       given(bePolled, op("Chong", {-3, 1})), op("DuiCode", {"WELCOME"}), op("Ju", {0}), op("Ju", {1})}};
}

Errand bag() {
  return {"Bag",
          {op("GetItems", {1}), op("GetItems", {8, 12000}), op("GetItems", {8, 12001}), op("GetItems", {9, 20004}),
           op("GetItems", {10, 25001}), op("GetItems", {11, 25000}), op("GetItems", {12})}};
}

Errand daily() {
  const auto clearDungeons = [](Game&, Account& me) { me.note(Deed::DungeonCleared, 9); };
  return {"Daily",
          {op("Qiandao", {-1}),
           op("Qiandao", {1}),
           op("Mission", {0}),
           given(clearDungeons, op("Mission", {1, 1})),
           op("Mission", {10}),
           op("Mail", {0}),
           op("Mail", {1, 1}),
           op("Mail", {2, 1}),
           op("QuJing", {0}),
           op("QuJing", {1}),
           {"GongGao"}}};
}

}  // namespace

Preset errandRunner(int teachStep) {
  Preset preset{.level = 20, .ingots = 5000, .coins = 90'000, .health = 100, .teachStep = teachStep, .progress = 200};
  preset.heroes = {{0, 10}, {7, 10}, {3, 10}};
  for (int item : {12000, 12001, kBook, 20004, kPeach, kSlotKey, kCloudDie, kMedicine, 25000, 25001, 27400}) {
    preset.items[item] = 500;
  }
  return preset;
}

std::vector<Errand> errands() {
  const Cast cast = findCast();
  return {entry(),           dungeon(cast), raid(cast), teamAndTower(), stronghold(),
          cultivation(cast), party(cast),   shop(),     bag(),          daily()};
}

std::vector<Step> everyStep() {
  std::vector<Step> steps;
  for (const Errand& errand : errands()) steps.insert(steps.end(), errand.steps.begin(), errand.steps.end());
  return steps;
}

}  // namespace velk::server
