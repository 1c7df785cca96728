// The game-server client: the connection, its events, and a builder for every request.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "net/NetSettings.h"
#include "net/Screens.h"
#include "platform/base/SingLeton.h"
#include "platform/link/NetObject.h"
#include "platform/link/Transport.h"

namespace velk {

class CUserData;
class NetClient;
struct NetEvent;

enum LoginType { LOGIN_TYPE_SDK = 1, LOGIN_TYPE_QUICK_START = 3 };

// Which screen gets the reply to a shop or recharge request.
enum class ReplyTo { Hub = 0, Board = 1 };

class BrevaneServer : public SingLeton<BrevaneServer> {
 public:
  BrevaneServer(NetSettings settings, Connector connector);
  ~BrevaneServer();

  const NetSettings& settings() const { return mSettings; }
  Screens& screens() { return mScreens; }
  ReplyTo replyTo() const { return mReplyToBoard; }
  void SetData(CUserData* userData) { mUserData = userData; }

  // Replaces the client object by a fresh, unconnected one.
  void initServer();
  void SaveAddr(std::string host, int port);
  void connectToServer();
  // Handles the events that arrived since the last frame.
  void updateEvent();
  void Release() { mConnected = false; }
  // Logs out and starts over with a fresh client.
  void resetClient();
  // The same, and the sound ends.
  void ResetConnection();

  bool isConnected() const { return mConnected; }
  // Either answer to a login ends the wait for it.
  void SetLogin(bool login) {
    mLogin = login;
    mLoginSentAt.reset();
  }
  bool GetLogin() const { return mLogin; }
  bool GetJoinRoom() const { return mJoinRoom; }

  void SdkExit();
  void AddMsg(const std::string& name, const std::string& text);

  // Every builder returns whether its request went out; if not, no reply will come.

  bool login(const std::string& name, const std::string& password, LoginType type);
  bool GetChannelUserId(const std::string& productCode, const std::string& channel, const std::string& userId,
                        const std::string& token);
  bool sendGetSvrRequest();
  bool sendRecvRolesRequest(int serverId);
  bool sendJoinRoomRequest(int roleIndex);
  bool sendMsg(const std::string& text);

  // The tutorial.
  bool sendTeachFight();
  bool sendGetRandName();
  bool sendConfirmInputName(const std::string& name, int left, int right);

  // Boards.
  bool sendEnterFbRequest(int fbIndex);
  bool sendEnterShanzhaiRequest(NetObjectPtr params);
  bool sendFbMoveSeqIndex(int enterFb, int type, NetObjectPtr obj = {});
  bool sendSzMoveSeqIndex(int enterFb, int type, NetObjectPtr obj = {});
  bool sendGetFbMongenRank();

  // Dungeon selection and teams.
  bool sendGetFbRequest();
  bool sendGetFbDrop(int p, int p1, int p2);
  bool sendGetFbTeam(int p1, int p2);
  bool sendTeamFbCreateRequest(int p1);
  bool sendTeamFbEnterRequest(int p1, int p2);
  bool sendTeamFbQuitRequest(int p1, int p2, int p3);
  bool sendTeamFbFight(NetObjectPtr params);
  bool sendSendWddRequest(NetObjectPtr params);

  // Heroes.
  bool sendGetTeamRequest(NetObjectPtr params);
  bool sendGetNotTeamHeroes(int p1);
  bool sendGetFriendHeros();
  bool sendChangeTeamNpc(int p1, int p2);
  bool sendChangeTeamNpcPos(int p1, int p2);
  bool sendFbConfirmTeamFriend(int p1);
  // Not sent while another reply is awaited.
  bool sendXiuxian(NetObjectPtr params);
  bool sendQingshenRequest(int p);

  // The stronghold.
  bool sendGetWorld();
  bool sendJitai(int p);
  bool sendTaoshu(int p);
  bool sendYaoqianshu(int p);
  bool sendGetTaozi();
  bool sendGetTongqian();
  bool sendShanzhaiBuyItem(int iid, int count);
  bool sendDefense(NetObjectPtr params);

  // Shop, bag and daily features.
  bool sendGetShopRequest(int page, ReplyTo context);
  bool sendChongzhi(NetObjectPtr params, ReplyTo context);
  bool sendGetItems(int p);
  bool sendGetItems(int p, int p1);
  bool sendGetQiandaoRequest(int p);
  bool sendMission(NetObjectPtr params);
  bool sendJu(NetObjectPtr params);
  bool sendScore(NetObjectPtr params);
  bool sendMail(NetObjectPtr params);
  bool sendDuiCode(NetObjectPtr params);
  bool sendQuJing(NetObjectPtr params);
  bool sendGongGao();

 private:
  void OnExtensionResponse(const NetEvent& event);
  void onConnection(const NetEvent& event);
  void onLogin(const NetEvent& event);
  void onLoginError(const NetEvent& event);
  void onRoomJoin(const NetEvent& event);
  void onRoomJoinError(const NetEvent& event);
  void onUserExitRoom(const NetEvent& event);
  void onPublicMessage(const NetEvent& event);
  void onConnectionLost(const NetEvent& event);
  void onConnectionBroken(const NetEvent& event);
  void giveUpConnection();
  void watchReplies();
  void awaitReply(const std::string& reply);
  void heard(const std::string& reply);
  void loadConfig();
  void replaceClient();

  void markInFlight();
  // Each of these waits for the reply of the same command, or for `answer` where another one answers.
  bool sendToZone(const std::string& command, NetObjectPtr params);
  bool sendToRoom(const std::string& command, NetObjectPtr params, const std::string& answer = {});
  // A room request that marks its reply as awaited.
  bool ask(const std::string& command, NetObjectPtr params, const std::string& answer = {});

  NetSettings mSettings;
  Connector mConnector;
  CUserData* mUserData = nullptr;
  Screens mScreens;
  ReplyTo mReplyToBoard = ReplyTo::Hub;
  bool mConnected = false;
  bool mLogin = false;
  bool mJoinRoom = false;
  std::optional<std::uint32_t> mLoginSentAt;
  // The replies that requests on this connection wait for, oldest first.
  struct Awaited {
    std::string reply;
    std::uint32_t sentAt;
  };
  std::deque<Awaited> mAwaited;
  std::string mHost;
  int mPort = 0;
  boost::shared_ptr<NetClient> mClient;
  std::string mRoom;
};

}  // namespace velk
