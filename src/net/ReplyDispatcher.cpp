/*
 * Routes each reply of the game server to the code that reacts to it. dispatchReply looks the
 * command up in kRoutes, bundles the server, the user data and the parameters into a Reply, and
 * runs the route's handler, which may update CUserData, a screen or both. The route's Mark decides
 * when the request stops counting as awaited. After the handler the hub hears of the command, and
 * a refusal that the player cannot get past raises an alert. Screens are locked anew at each use,
 * so handlers have to cope with one that is gone.
 */
#include "net/ReplyDispatcher.h"

#include <algorithm>

#include "core/CUserData.h"
#include "net/BrevaneServer.h"
#include "net/GameProxy.h"
#include "net/RequestCodes.h"

namespace velk {
namespace {

using enum HubReply;

constexpr int kVip = 1;

// These arrive in the reply's `code`, so for a team change a nonzero code tells what happened and
// is no refusal; ok() is of no use there.
enum TeamChange {
  kOutOfTeam = 700000,
  kTeamLeft = 700001,
  kKicked = 700002,
  kMemberLeft = 700003,
  kMemberJoined = 700004,
};

// One reply on its way, with everything that it can reach. A screen that is not current is skipped.
struct Reply {
  // All three are references, so a Reply must not be kept beyond the dispatchReply call that built
  // it.
  BrevaneServer& server;
  CUserData& user;
  const NetObjectPtr& params;

  int code() const { return params->getInt("code"); }
  bool ok() const { return code() == 0; }
  int p() const { return params->getInt("p"); }

  auto hub() const { return server.screens().mWorld.lock(); }
  auto board() const { return server.screens().mFbMap.lock(); }
  auto story() const { return server.screens().mStory.lock(); }
  auto roleScreen() const { return server.screens().mCreateRole.lock(); }

  void toHub(HubReply kind) const {
    if (const auto screen = hub()) screen->onReply(kind, params);
  }
  void setHubStat(WorldStat stat) const {
    if (const auto screen = hub()) screen->SetStat(stat);
  }
  // Takes the screen's method as a pointer, which lets toAsker receive it as a template argument
  // and pass it on.
  void toBoard(void (BoardScreen::*handler)(const NetObjectPtr&)) const {
    if (const auto screen = board()) std::invoke(handler, *screen, params);
  }

  // Replies come in two shapes: saveRoleOf is given a reply to take the role from, while
  // saveAsRole hands over the params as the role data themselves.
  void saveRole() const { user.saveRoleOf(params); }
  void saveAsRole() const { user.SaveRoleData(params); }
};

// The role is passed separately because it is not always the reply: onRoles gives the first entry
// of a list, onBoardMove the stored role. The server's id and name are read from the reply in both
// cases.
void reportRole(const Reply& reply, std::string_view occasion, const NetObjectPtr& role) {
  GameProxy::SetExtRoleData(
      GameTools::WriteJson(occasion, role->getInt("Id"), role->getString("Name"), role->getInt("Lv"),
                           reply.params->getInt("SvrId"), reply.params->getString("SvrName"),
                           CUserData::GetItemNum(ITEM_YUANBAO, role), kVip, role->getString("PartyName")));
}

void nothing(const Reply&) {}

// The kind is a template argument, not a parameter, so that each instance is a plain function with
// the signature that Route::handle needs.
template <HubReply kind>
void toHub(const Reply& reply) {
  reply.toHub(kind);
}

template <HubReply kind>
void toHubIfOk(const Reply& reply) {
  if (reply.ok()) reply.toHub(kind);
}

template <void (CUserData::*show)(const NetObjectPtr&)>
void showIfOk(const Reply& reply) {
  if (reply.ok()) std::invoke(show, reply.user, reply.params);
}

void saveRole(const Reply& reply) { reply.saveRole(); }

void saveAsRole(const Reply& reply) { reply.saveAsRole(); }

void onQuickStart(const Reply& reply) {
  // The login goes out from inside the handler. The route marks the old request answered before
  // that, so the mark cannot end the wait for the new one.
  if (reply.ok())
    reply.server.login(reply.params->getString("Name"), reply.params->getString("Pwd"), LOGIN_TYPE_QUICK_START);
}

void onSdkLogin(const Reply& reply) {
  // The state is set whether or not the login screen still exists; only the refusal text needs the
  // screen.
  reply.user.mGameStat = reply.ok() ? GAME_STAT_SDK_VERIFY_OK : GAME_STAT_SDK_VERIFY_FAIL;
  const auto screen = reply.server.screens().mRegister.lock();
  if (screen && !reply.ok()) screen->ShowRefusal(GameTools::ErrorCodeText(reply.code()));
}

void onServerList(const Reply& reply) {
  if (const auto screen = reply.server.screens().mRegister.lock()) screen->RecvSvr(reply.params);
}

void onCreateRole(const Reply& reply) {
  if (const auto screen = reply.roleScreen()) screen->SetStat(CREATEROLE_STAT_SHOWN);
}

void onRoles(const Reply& reply) {
  reply.user.SaveUserInfo(reply.params);
  if (const auto screen = reply.roleScreen()) screen->RecvUser(reply.params);
  // Without a first role there is nothing to report. Otherwise a "New" of 1 is reported as
  // "createRole" and any other value as "enterServer".
  if (const auto first = GameTools::GetSfsObject(reply.params->findArray("arrRole"), 0)) {
    reportRole(reply, reply.params->getInt("New") == 1 ? "createRole" : "enterServer", first);
  }
}

void onWorld(const Reply& reply) {
  // The role is saved before the hub is told, so a hub that reads the user data while handling the
  // reply finds the new role.
  reply.saveRole();
  reply.toHub(RecvJoinRoom);
}

// SetLogin also clears the time the login was sent, which ends the ten-second watch in
// BrevaneServer::watchReplies.
void onLoggedIn(const Reply& reply) { reply.server.SetLogin(true); }

void onJoinRoom(const Reply& reply) {
  reply.user.SetCurTeam(0);
  reply.saveAsRole();
}

template <void (BoardScreen::*onBoard)(const NetObjectPtr&), HubReply inHub>
void toAsker(const Reply& reply) {
  // The reply does not say who asked. replyTo() is read when the reply arrives, so it must still
  // name the asking screen by then.
  if (reply.server.replyTo() == ReplyTo::Board) {
    reply.toBoard(onBoard);
  } else {
    reply.toHub(inHub);
  }
}

// The handlers mark the reply answered, but the screen that polled for a payment may have gone since.
void onRecharge(const Reply& reply) {
  // Only the asker counts: with replyTo() at Board, a hub that is present does not help. The mark
  // is then made here, because toAsker would reach nobody who could make it.
  const bool askerIsGone = reply.server.replyTo() == ReplyTo::Board ? !reply.board() : !reply.hub();
  if (askerIsGone) return reply.user.MarkAnswered();
  toAsker<&BoardScreen::RecvChongzhi, RecvChongzhi>(reply);
}

void onDefense(const Reply& reply) {
  if (reply.p() == 0) reply.toHub(RecvDefense);
  // Outside the condition, so it also runs for other values of `p` and for refusals.
  reply.user.ShowCloudOut();
}

void onItems(const Reply& reply) {
  if (!reply.ok()) return;
  // When the board has gone in the meantime, even a kHealthForBoard reply goes to the hub.
  if (reply.p() == kHealthForBoard && reply.board()) {
    reply.toBoard(&BoardScreen::RecvItems);
  } else {
    reply.toHub(RecvItems);
  }
}

void onTeamFight(const Reply& reply) {
  if (!reply.ok() || reply.p() != 0) return;
  reply.setHubStat(WORLD_STAT_ENTER_TEAM_FB);
  reply.user.mTeamFbData = reply.params;
}

void onFriendHeroes(const Reply& reply) {
  if (!reply.ok()) return;
  reply.user.SaveFriendHeroData(reply.params);
  reply.toHub(RecvNotTeamHeroes);
}

void onFightRank(const Reply& reply) {
  if (reply.ok()) reply.toBoard(&BoardScreen::NetShowFightRank);
}

void onDungeons(const Reply& reply) {
  // `p` tells apart the replies that share this command: with 0 the params are role data and are
  // saved before the hub is told, with 1 or 2 the hub alone gets them, and other values are
  // dropped.
  const int p = reply.p();
  if (p == 0) {
    reply.saveAsRole();
    reply.toHub(RecvEnterFb);
  } else if (p == 1 || p == 2) {
    reply.toHub(RecvFbDrop);
  }
}

void onBoardMove(const Reply& reply) {
  CUserData& user = reply.user;
  // Has to be read before saveAsRole replaces the role. With 9 here and 10 afterwards the level-up
  // is reported; read later, both would be 10 and no level-up would be noticed.
  const int levelBefore = user.roleInt("Lv");
  reply.saveAsRole();
  // Marked before the board is looked for, since the early return would otherwise leave the
  // request awaited.
  user.MarkAnswered();

  const auto board = reply.board();
  if (!board) return;
  board->ShowDelHp(reply.params);
  board->SetShaizi(user.GetItemNum(ITEM_SHAIZI));
  board->SetHp(user.roleInt("Hp"));
  board->SetYuanbao(user.GetItemNum(ITEM_YUANBAO));
  // A refused move gets this far too, so the board's figures are refreshed whatever the code. The
  // fight score and the level report need success and a move of type kMoveAfterFight.
  if (!reply.ok() || user.roleInt("Type") != kMoveAfterFight) return;
  board->NetShowFightScore();
  if (user.roleInt("Lv") > levelBefore) reportRole(reply, "levelUp", user.GetRoleData());
}

void onBoardData(const Reply& reply) { reply.user.SaveFbData(reply.params); }

void onRandomName(const Reply& reply) {
  const auto story = reply.story();
  // "Name" is read as a number here, unlike the text under the same key in other replies.
  if (story && reply.ok()) story->SetName(reply.params->getInt("Name"));
}

void onConfirmName(const Reply& reply) {
  const auto story = reply.story();
  if (!story) return;
  if (reply.ok()) {
    story->SetStory(STORY_PAGE_NAMED);
  } else {
    // A refused name leaves the story on its page, with an alert chosen by the code.
    story->ShowAlert(reply.code());
  }
}

void onUseItem(const Reply& reply) {
  if (reply.ok()) reply.user.SetTeachStep(reply.params->getInt("TeachCount"));
}

void onBuyItem(const Reply& reply) {
  // Both steps check the code themselves, so a refused purchase changes neither the tutorial step
  // nor the hub. The step is stored first, ready for the hub to read.
  onUseItem(reply);
  toHubIfOk<RecvShanzhaiBuyItem>(reply);
}

void onSummon(const Reply& reply) {
  if (!reply.ok()) return;
  reply.saveRole();
  reply.toHub(RecvQing1);
}

void onEnterStronghold(const Reply& reply) {
  if (reply.ok()) {
    reply.saveAsRole();
    // The default of -1 keeps a reply without `p` from counting as 0, which would send the hub
    // into the stronghold.
    if (reply.params->intOr("p", -1) == 0) reply.setHubStat(WORLD_STAT_ENTER_SZ);
  }
  reply.user.ShowCloudOut();
}

void leaveTeam(const Reply& reply, TextRow notice) {
  // Comes before the hub check, so the wait ends even when there is no hub to show the notice.
  reply.user.MarkAnswered();
  if (!reply.hub()) return;
  // Above 1 the player has closed the panel, and there is no list to go back to.
  if (reply.params->getInt("p3") <= 1) reply.toHub(RecvRemoveTeam);
  reply.user.ShowNotice(reply.user.text(notice));
}

void showMemberNotice(const Reply& reply, TextRow row) {
  if (reply.hub()) reply.user.ShowNotice(reply.user.text(row, reply.params->getString("Name")));
}

void onTeamChange(const Reply& reply) {
  // A code outside this list does nothing, and as the route is Mark::ByHandler, the request in
  // flight then stays awaited. The same holds for members who leave or join: their cases make no
  // mark.
  switch (reply.code()) {
    case kOutOfTeam: leaveTeam(reply, TEXT_OUT_OF_TEAM); break;
    case kTeamLeft: reply.user.MarkAnswered(); break;
    case kKicked: leaveTeam(reply, TEXT_KICKED); break;
    case kMemberLeft:
      reply.toHub(RefreshFbArray);
      showMemberNotice(reply, TEXT_MEMBER_LEFT);
      break;
    case kMemberJoined:
      showMemberNotice(reply, TEXT_MEMBER_JOINED);
      reply.toHub(RefreshFbArray);
      break;
  }
}

void onChangeTeam(const Reply& reply) {
  if (!reply.ok() || reply.p() < 0 || reply.p() > 2) return;
  reply.saveRole();
  reply.toHub(RecvNotTeamHeroes);
}

void onHarvest(const Reply& reply) {
  if (reply.ok() && (reply.p() == 1 || reply.p() == 2)) reply.toHub(RecvHarvest);
}

// When the awaited reply is marked answered. First lets the handler send a request that keeps its own mark.
enum class Mark { Never, First, Last, ByHandler };

struct Route {
  std::string_view command;
  Mark mark;
  void (*handle)(const Reply&);
};

// The search takes the first match, so a second row for a command would never be reached. A
// command without a row is dropped silently. Rows with `nothing` still matter: they apply their
// mark and let the hub's onAnswered run, neither of which an unlisted command gets.
constexpr Route kRoutes[] = {
    {"QS", Mark::First, onQuickStart},
    {"SdkLogin", Mark::First, onSdkLogin},
    {"move", Mark::Never, nothing},
    {"GetSvr", Mark::Never, onServerList},
    {"CreateRole", Mark::Never, onCreateRole},
    {"RecvRoles", Mark::Never, onRoles},
    {"GetWorld", Mark::First, onWorld},
    {"LOGIN_RET", Mark::First, onLoggedIn},
    {"joinRoom", Mark::Last, onJoinRoom},
    {"Qiandao", Mark::Never, toHub<RecvQiandao>},
    {"Nantianmen", Mark::Never, nothing},
    {"GetShop", Mark::First, toAsker<&BoardScreen::RecvShop, RecvShop>},
    {"GetWdd", Mark::First, toHub<RecvWdd>},
    {"GetTeam", Mark::First, toHub<RecvTeam>},
    {"Chong", Mark::ByHandler, onRecharge},
    {"GetNotTeamHeroes", Mark::Never, toHub<RecvNotTeamHeroes>},
    {"GetHeroes", Mark::Never, toHub<RecvHeroes>},
    {"XiuXian", Mark::First, toHub<RecvXiuxian>},
    {"Mission", Mark::First, toHub<RecvMission>},
    {"Ju", Mark::First, toHub<RecvJu>},
    {"Defense", Mark::First, onDefense},
    {"Score", Mark::First, toHub<RecvScore>},
    {"GongGao", Mark::First, toHub<RecvGongGao>},
    {"Mail", Mark::First, toHub<RecvMail>},
    {"DuiCode", Mark::First, toHub<RecvDui>},
    {"QuJing", Mark::First, toHub<RecvQuJing>},
    {"GetItems", Mark::Never, onItems},
    {"GetFbTeam", Mark::First, toHubIfOk<RecvNotTeamHeroes>},
    {"TeamFb", Mark::First, onTeamFight},
    {"GetFHeroes", Mark::Never, onFriendHeroes},
    {"GetFbMonRank", Mark::First, onFightRank},
    {"GetFb", Mark::Never, onDungeons},
    {"playerEnterFb", Mark::Last, saveAsRole},
    {"FbMoveSeqIndex", Mark::ByHandler, onBoardMove},
    {"SzMoveSeqIndex", Mark::Last, saveAsRole},
    {"fbfabao", Mark::Never, onBoardData},
    {"GetTeach", Mark::Last, saveRole},
    {"RandName", Mark::First, onRandomName},
    {"ConName", Mark::First, onConfirmName},
    {"UseItem", Mark::First, onUseItem},
    {"BuyItem", Mark::First, onBuyItem},
    {"Qing1", Mark::First, onSummon},
    {"enemyEnterSz", Mark::Never, nothing},
    {"playerEnterSz", Mark::First, onEnterStronghold},
    {"EszMoveSeqIndex", Mark::First, nothing},
    {"SzRemoveEnemy", Mark::First, nothing},
    {"SysSzAlert", Mark::Never, showIfOk<&CUserData::SvrSzAlert>},
    {"SysAddItem", Mark::Never, showIfOk<&CUserData::SvrAddItem>},
    {"SysNotice", Mark::Never, showIfOk<&CUserData::SvrNotice>},
    {"SysRecive", Mark::First, nothing},
    {"SysTeamRemove", Mark::ByHandler, onTeamChange},
    {"ChangeTN", Mark::First, onChangeTeam},
    {"Jitan", Mark::First, toHub<RecvJitan>},
    {"Taoshu", Mark::First, toHub<RecvTaoshu>},
    {"Yaoqianshu", Mark::First, toHub<RecvYaoqianshu>},
    {"Harvest", Mark::First, onHarvest},
};

// Nothing on the screen sends these again, so after a refusal only a new login leads on.
bool leavesStranded(const std::string& command, const NetObject& params) {
  constexpr std::string_view kSteps[] = {"GetSvr", "RecvRoles", "joinRoom", "GetTeach", "GetWorld"};
  // A "GetWorld" with code 5 gives true and leads to showRefused(5); a "GetShop" with code 5 gives
  // false and is left to its handler and the hub.
  return params.intOr("code") != 0 && std::ranges::count(kSteps, command) > 0;
}

}  // namespace

void dispatchReply(BrevaneServer& server, CUserData& userData, const std::string& command, const NetObjectPtr& params) {
  const auto route = std::ranges::find(kRoutes, command, &Route::command);
  if (route == std::end(kRoutes)) return;

  const Reply reply{server, userData, params};
  if (route->mark == Mark::First) userData.MarkAnswered();
  route->handle(reply);
  if (route->mark == Mark::Last) userData.MarkAnswered();
  // The hub is looked up only now, since the handler may have changed which screen is current. It
  // is told of refused commands too, and of those its onReply has already had.
  if (const auto hub = reply.hub()) hub->onAnswered(command, params);
  if (leavesStranded(command, *params)) userData.showRefused(params->getInt("code"));
}

}  // namespace velk
