// BrevaneServer's request builders. "p" selects a command's operation and "p1" to "p4" are its arguments.
#include "core/CUserData.h"
#include "net/BrevaneServer.h"
#include "platform/link/NetClient.h"

namespace velk {
namespace {

constexpr int kPlatform = 1;
// Role values that sendEnterFbRequest sends back to the server under the same keys.
constexpr const char* kEchoedRoleKeys[] = {"bc0", "bc1", "bc2", "bc3", "bc4"};

enum NameOp { kRandomName = 0, kConfirmName = 1 };
enum FbTeamOp { kListTeams = 14, kCreateTeam = 15, kJoinTeam = 16, kLeaveTeam = 17 };
enum ChangeTeamOp { kPutHero = 0, kMoveHero = 1, kChooseFriend = 2 };
enum HarvestOp { kPeaches = 1, kCoins = 2 };
constexpr int kDungeonProgress = 0;
constexpr int kHeroesOutsideTeam = 0;
constexpr int kFriendHeroes = 2;
constexpr int kFightRank = 4;

// Numbers the arguments from "p1" in the order given, so operation(14, 3, 5) builds {"p": 14,
// "p1": 3, "p2": 5}. The constraint takes plain ints only, so a bool or an enumerator among the
// arguments does not compile; `p` itself may be an enumerator, which converts.
template <std::same_as<int>... Args>
NetObjectPtr operation(int p, Args... arguments) {
  NetObjectPtr params = makeObject({{"p", p}});
  // With no arguments the fold below expands to nothing and leaves this counter unused.
  [[maybe_unused]] int number = 0;
  (params->put("p" + std::to_string(++number), arguments), ...);
  return params;
}

// A null `obj` leaves the "Obj" key out altogether, so a move without one carries three keys.
NetObjectPtr boardMove(int enterFb, int type, NetObjectPtr obj, bool stronghold) {
  NetObjectPtr params = makeObject({{"EnterFb", enterFb}, {"Type", type}, {"Sz", stronghold}});
  if (obj) params->put("Obj", std::move(obj));
  return params;
}

}  // namespace

// Whatever handles the reply has to clear this mark, so a request that gets no reply must not set
// it.
void BrevaneServer::markInFlight() { mUserData->SetFbMapSvrBack(false); }

// Addresses no room and leaves the in-flight mark alone; a caller that wants the mark sets it
// first. The result is the connection flag read after the send and does not tell whether the
// server accepted the request.
bool BrevaneServer::sendToZone(const std::string& command, NetObjectPtr params) {
  mClient->sendExtension(command, std::move(params));
  awaitReply(command);
  return mConnected;
}

// `answer` names the command that the reply will carry; empty means that it is the request's own.
// Leaving a team, for example, sends "GetFbTeam" but waits for "SysTeamRemove".
bool BrevaneServer::sendToRoom(const std::string& command, NetObjectPtr params, const std::string& answer) {
  mClient->sendExtension(command, std::move(params), mRoom);
  awaitReply(answer.empty() ? command : answer);
  return mConnected;
}

// The mark is set before the send, so that it cannot overwrite the clearing done by a reply.
// Requests that call sendToRoom directly go out without the mark.
bool BrevaneServer::ask(const std::string& command, NetObjectPtr params, const std::string& answer) {
  markInFlight();
  return sendToRoom(command, std::move(params), answer);
}

// The connection is tested before any state changes, so a refused login leaves neither a mark nor
// a new send time behind. A login is not an extension command: it keeps its own time in
// mLoginSentAt and does not go through awaitReply.
bool BrevaneServer::login(const std::string& name, const std::string& password, LoginType type) {
  if (!mConnected) return false;
  markInFlight();
  mLoginSentAt = CUserData::nowStamp();
  mClient->sendLogin(name, password, kZoneName,
                     makeObject({{"Ver", kClientVersion}, {"Type", int{type}}, {"name", name}, {"pwd", password}}));
  return true;
}

bool BrevaneServer::GetChannelUserId(const std::string& productCode, const std::string& channel,
                                     const std::string& userId, const std::string& token) {
  if (!mConnected) return false;
  // sendToZone does not mark the request, so it is done here, after the connection test has
  // passed.
  markInFlight();
  return sendToZone(
      "SdkLogin",
      makeObject({{"productCode", productCode}, {"channel", channel}, {"userId", userId}, {"token", token}}));
}

bool BrevaneServer::sendGetSvrRequest() { return sendToZone("GetSvr", makeObject()); }

// The server's id travels as "p" itself, not as an argument "p1".
bool BrevaneServer::sendRecvRolesRequest(int serverId) { return sendToZone("RecvRoles", operation(serverId)); }

// This goes to the zone, while ask() would address mRoom, so the mark is set by hand.
bool BrevaneServer::sendJoinRoomRequest(int roleIndex) {
  markInFlight();
  return sendToZone("joinRoom", makeObject({{"RoleIndex", roleIndex}, {"PLA", kPlatform}}));
}

// Not marked in flight: nothing would clear the mark.
bool BrevaneServer::sendMsg(const std::string& text) {
  mClient->sendPublicMessage(text, makeObject({{"Name", mUserData->roleString("Name")}}), mRoom);
  return mConnected;
}

// The player's current teaching step is the operation.
bool BrevaneServer::sendTeachFight() { return ask("GetTeach", operation(mUserData->GetTeachStep())); }

bool BrevaneServer::sendGetRandName() { return ask("RandName", operation(kRandomName)); }

bool BrevaneServer::sendConfirmInputName(const std::string& name, int left, int right) {
  return ask(
      "ConName",
      makeObject(
          {{"p", int{kConfirmName}}, {"Name", name}, {"Platform", kPlatform}, {"Left", left}, {"Right", right}}));
}

bool BrevaneServer::sendEnterFbRequest(int fbIndex) {
  NetObjectPtr params = makeObject({{"FbIndex", fbIndex}});
  // The values are read from the player state at the moment of sending, so they must be up to date
  // before this call.
  for (const char* key : kEchoedRoleKeys) params->put(key, mUserData->roleInt(key));
  return ask("playerEnterFb", params);
}

bool BrevaneServer::sendEnterShanzhaiRequest(NetObjectPtr params) { return ask("playerEnterSz", params); }

// Differs from sendSzMoveSeqIndex in the command and in the "Sz" flag, which must agree; boardMove
// builds both. `type` is a MoveFlag.
bool BrevaneServer::sendFbMoveSeqIndex(int enterFb, int type, NetObjectPtr obj) {
  return ask("FbMoveSeqIndex", boardMove(enterFb, type, obj, /*stronghold=*/false));
}

bool BrevaneServer::sendSzMoveSeqIndex(int enterFb, int type, NetObjectPtr obj) {
  return ask("SzMoveSeqIndex", boardMove(enterFb, type, obj, /*stronghold=*/true));
}

bool BrevaneServer::sendGetFbMongenRank() { return ask("GetFbMonRank", operation(kFightRank)); }

bool BrevaneServer::sendGetFbRequest() { return sendToRoom("GetFb", operation(kDungeonProgress)); }

// Shares the "GetFb" command with sendGetFbRequest, which uses operation 0; both wait for a reply
// of the same name, so `p` is what tells them apart.
bool BrevaneServer::sendGetFbDrop(int p, int p1, int p2) { return sendToRoom("GetFb", operation(p, p1, p2)); }

// This and the next three requests share one command and differ in "p", from 14 to 17.
bool BrevaneServer::sendGetFbTeam(int p1, int p2) { return ask("GetFbTeam", operation(kListTeams, p1, p2)); }

bool BrevaneServer::sendTeamFbCreateRequest(int p1) { return ask("GetFbTeam", operation(kCreateTeam, p1)); }

bool BrevaneServer::sendTeamFbEnterRequest(int p1, int p2) { return ask("GetFbTeam", operation(kJoinTeam, p1, p2)); }

// The server answers with the push that takes the player out of the team.
bool BrevaneServer::sendTeamFbQuitRequest(int p1, int p2, int p3) {
  return ask("GetFbTeam", operation(kLeaveTeam, p1, p2, p3), "SysTeamRemove");
}

bool BrevaneServer::sendTeamFbFight(NetObjectPtr params) { return ask("TeamFb", params); }

bool BrevaneServer::sendSendWddRequest(NetObjectPtr params) { return ask("GetWdd", params); }

bool BrevaneServer::sendGetTeamRequest(NetObjectPtr params) { return ask("GetTeam", params); }

bool BrevaneServer::sendGetNotTeamHeroes(int p1) {
  return sendToRoom("GetNotTeamHeroes", operation(kHeroesOutsideTeam, p1));
}

bool BrevaneServer::sendGetFriendHeros() { return sendToRoom("GetFHeroes", operation(kFriendHeroes)); }

// Putting, moving and choosing a friend share "ChangeTN" as operations 0, 1 and 2, and none of
// them sets the in-flight mark.
bool BrevaneServer::sendChangeTeamNpc(int p1, int p2) { return sendToRoom("ChangeTN", operation(kPutHero, p1, p2)); }

bool BrevaneServer::sendChangeTeamNpcPos(int p1, int p2) {
  return sendToRoom("ChangeTN", operation(kMoveHero, p1, p2));
}

bool BrevaneServer::sendFbConfirmTeamFriend(int p1) { return sendToRoom("ChangeTN", operation(kChooseFriend, p1)); }

// While mSvrBack is false this returns false at once: the short circuit keeps ask() from marking
// or sending anything.
bool BrevaneServer::sendXiuxian(NetObjectPtr params) { return mUserData->mSvrBack && ask("XiuXian", params); }

bool BrevaneServer::sendQingshenRequest(int p) { return sendToRoom("Qing1", operation(p)); }

bool BrevaneServer::sendGetWorld() { return ask("GetWorld", makeObject()); }

bool BrevaneServer::sendJitai(int p) { return ask("Jitan", operation(p)); }

bool BrevaneServer::sendTaoshu(int p) { return ask("Taoshu", operation(p)); }

bool BrevaneServer::sendYaoqianshu(int p) { return ask("Yaoqianshu", operation(p)); }

// "Harvest" serves both this and sendGetTongqian, with "p" as 1 here and 2 there.
bool BrevaneServer::sendGetTaozi() { return sendToRoom("Harvest", operation(kPeaches)); }

bool BrevaneServer::sendGetTongqian() { return sendToRoom("Harvest", operation(kCoins)); }

bool BrevaneServer::sendShanzhaiBuyItem(int iid, int count) {
  // The count travels under the key "in".
  return sendToRoom("BuyItem", makeObject({{"iid", iid}, {"in", count}}));
}

bool BrevaneServer::sendDefense(NetObjectPtr params) { return ask("Defense", params); }

bool BrevaneServer::sendGetShopRequest(int page, ReplyTo context) {
  // Stored before the send, so that it is in place when the reply comes. "GetShop" and "Chong"
  // share this one field, so the later request's context replaces the earlier one's.
  mReplyToBoard = context;
  return ask("GetShop", operation(page));
}

bool BrevaneServer::sendChongzhi(NetObjectPtr params, ReplyTo context) {
  mReplyToBoard = context;
  return ask("Chong", params);
}

bool BrevaneServer::sendGetItems(int p) { return sendToRoom("GetItems", operation(p)); }

// The overload without `p1` sends no "p1" key at all, which is not the same as sending 0 here.
bool BrevaneServer::sendGetItems(int p, int p1) { return sendToRoom("GetItems", operation(p, p1)); }

bool BrevaneServer::sendGetQiandaoRequest(int p) { return sendToRoom("Qiandao", operation(p)); }

bool BrevaneServer::sendMission(NetObjectPtr params) { return ask("Mission", params); }

bool BrevaneServer::sendJu(NetObjectPtr params) { return ask("Ju", params); }

bool BrevaneServer::sendScore(NetObjectPtr params) { return ask("Score", params); }

bool BrevaneServer::sendMail(NetObjectPtr params) { return ask("Mail", params); }

bool BrevaneServer::sendDuiCode(NetObjectPtr params) { return ask("DuiCode", params); }

bool BrevaneServer::sendQuJing(NetObjectPtr params) { return ask("QuJing", params); }

// The command takes no operation, so it sends an empty object.
bool BrevaneServer::sendGongGao() { return ask("GongGao", makeObject()); }

}  // namespace velk
