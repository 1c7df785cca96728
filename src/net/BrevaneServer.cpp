#include "net/BrevaneServer.h"

#include <algorithm>
#include <boost/make_shared.hpp>

#include "core/CUserData.h"
#include "core/Sounds.h"
#include "net/ReplyDispatcher.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/link/NetClient.h"

namespace velk {
namespace {

constexpr const char* kConfigFile = "sfs-config.xml";
constexpr const char* kLobby = "The Lobby";
// A game server answers a login at once. Whatever takes longer is something else on that port, or nothing at all.
constexpr std::uint32_t kLoginPatienceMs = 10'000;
// A server that holds a request this long while the line stays up has stopped serving, and the player is better off
// with the alert and a new login than with a spinner. Waits on a person have no request in flight (a team waiting
// for its members, a payment on the channel's screen), and a poll's every request is answered at once.
constexpr std::uint32_t kReplyPatienceMs = 30'000;

enum LoginError {
  LOGIN_ERR_FORM_A = 100004,
  LOGIN_ERR_SDK = 100009,
  LOGIN_ERR_VERSION = 200000,
  LOGIN_ERR_FORM_B = 200002,
};

void showLoginError(LoginScreen& screen, int code) {
  switch (code) {
    case LOGIN_ERR_FORM_A:
    case LOGIN_ERR_FORM_B: screen.ShowLogin(); break;
    case LOGIN_ERR_SDK: screen.ShowSdkLoginError(); break;
    case LOGIN_ERR_VERSION:
      screen.ShowVersion();
      screen.HideLogin();
      break;
    // Nothing else would lead on from a refusal that has no answer of its own.
    default: screen.ShowRefusal(GameTools::ErrorCodeText(code));
  }
}

}  // namespace

BrevaneServer::BrevaneServer(NetSettings settings, Connector connector)
    : mSettings(std::move(settings)), mConnector(std::move(connector)) {}

BrevaneServer::~BrevaneServer() = default;

void BrevaneServer::initServer() {
  using enum NetEventType;
  static constexpr std::pair<NetEventType, void (BrevaneServer::*)(const NetEvent&)> kHandlers[] = {
      {CONNECTION, &BrevaneServer::onConnection},
      {CONNECTION_LOST, &BrevaneServer::onConnectionLost},
      {DISCONNECT, &BrevaneServer::onConnectionBroken},
      {IO_ERROR, &BrevaneServer::onConnectionBroken},
      {CONNECTION_RETRY, &BrevaneServer::onConnectionBroken},
      {CONNECTION_RESUME, &BrevaneServer::onConnectionBroken},
      {LOGIN, &BrevaneServer::onLogin},
      {LOGIN_ERROR, &BrevaneServer::onLoginError},
      {ROOM_JOIN, &BrevaneServer::onRoomJoin},
      {ROOM_JOIN_ERROR, &BrevaneServer::onRoomJoinError},
      {USER_EXIT_ROOM, &BrevaneServer::onUserExitRoom},
      {EXTENSION_RESPONSE, &BrevaneServer::OnExtensionResponse},
      {PUBLIC_MESSAGE, &BrevaneServer::onPublicMessage},
      {SFS_SOCKET_ERROR, &BrevaneServer::onConnectionBroken},
  };

  mClient = boost::make_shared<NetClient>(/*debug=*/true, mConnector);
  for (const auto& [type, handler] : kHandlers) mClient->addEventListener(type, std::bind_front(handler, this));
  loadConfig();
}

// The client object reads only real files, and an asset need not be one.
void BrevaneServer::loadConfig() {
  const std::string copy = Assets::writableDir() + "/" + kConfigFile;
  const auto bytes = Assets::read(kConfigFile);
  if (!bytes || !Assets::writeFile(copy, *bytes) || !mClient->loadConfig(copy)) Log::error("Cannot load {}", copy);
}

void BrevaneServer::SaveAddr(std::string host, int port) {
  mHost = std::move(host);
  mPort = port;
}

void BrevaneServer::connectToServer() { mClient->connect(mHost, mPort); }

void BrevaneServer::updateEvent() {
  mClient->processEvents();
  watchReplies();
}

// What has come is handled first, so a reply that waited in the queue through a long frame still counts.
void BrevaneServer::watchReplies() {
  const std::uint32_t now = CUserData::nowStamp();
  if (mLoginSentAt && now - *mLoginSentAt > kLoginPatienceMs) {
    Log::error("{}:{} has not answered the login", mHost, mPort);
    return giveUpConnection();
  }
  if (!mConnected || mAwaited.empty() || now - mAwaited.front().sentAt <= kReplyPatienceMs) return;
  Log::error("{}:{} has not answered \"{}\"", mHost, mPort, mAwaited.front().reply);
  SetLogin(false);
  giveUpConnection();
}

void BrevaneServer::awaitReply(const std::string& reply) {
  if (mConnected) mAwaited.push_back({reply, CUserData::nowStamp()});
}

void BrevaneServer::heard(const std::string& reply) {
  const auto awaited = std::ranges::find(mAwaited, reply, &Awaited::reply);
  if (awaited != mAwaited.end()) mAwaited.erase(awaited);
}

void BrevaneServer::replaceClient() {
  mLoginSentAt.reset();
  mAwaited.clear();
  mClient->removeAllEventListeners();
  Release();
  initServer();
}

void BrevaneServer::resetClient() {
  SetLogin(false);
  replaceClient();
}

void BrevaneServer::ResetConnection() {
  endAudio();
  resetClient();
}

void BrevaneServer::SdkExit() {
  if (mUserData) mUserData->mExitReq = EXIT_REQ_ASKED;
}

void BrevaneServer::AddMsg(const std::string& name, const std::string& text) {
  const auto chat = mScreens.mChat.lock();
  if (!chat) return;
  chat->AddMsg(name, text);
  // Also while the hub is busy: its bar shows the badge once it is back. A hub built later counts for itself.
  const auto hub = mScreens.mWorld.lock();
  if (hub && !chat->isOnScreen()) hub->NewMsg(chat->GetNewMsgCount());
}

void BrevaneServer::OnExtensionResponse(const NetEvent& event) {
  const std::string& command = event.params->getString("cmd");
  heard(command);
  dispatchReply(*this, *mUserData, command, event.params->getObject("params"));
}

void BrevaneServer::onConnection(const NetEvent& event) {
  if (!event.params->getBool("success")) {
    Log::error("Cannot connect to the game server at {}:{}", mHost, mPort);
    return giveUpConnection();  // nothing is in flight, so only the alert leads on
  }
  mConnected = true;
  mUserData->MarkAnswered();
}

// The game waits for the "LOGIN_RET" push, not for this.
void BrevaneServer::onLogin(const NetEvent&) { Log::debug("Logged in to {}:{}", mHost, mPort); }

// The message is "code" or, from a version check, "code,download address".
void BrevaneServer::onLoginError(const NetEvent& event) {
  mLoginSentAt.reset();
  mUserData->MarkAnswered();
  const auto fields = GameTools::StrToVectorString(event.params->getString("errorMessage"));
  const auto codes = fields.empty() ? std::vector<int>() : GameTools::StrToVector(fields[0]);
  const auto screen = mScreens.mRegister.lock();
  if (codes.empty()) {
    Log::error("{}:{} refused the login without a reason", mHost, mPort);
    if (screen) screen->ShowLogin();
    return;
  }

  Log::error("{}:{} refused the login with code {}", mHost, mPort, codes[0]);
  if (screen) showLoginError(*screen, codes[0]);
  if (codes[0] == LOGIN_ERR_VERSION && fields.size() > 1) mUserData->SaveDownloadUrl(fields[1]);
}

void BrevaneServer::onRoomJoin(const NetEvent& event) {
  mRoom = event.params->getString("room");
  mJoinRoom = true;
}

// The game waits for the room before it goes on, so only a new login leads on.
void BrevaneServer::onRoomJoinError(const NetEvent& event) {
  const std::string message = event.params->stringOr("errorMessage");
  Log::error("Join Room Failure: {} !", message);
  const std::string why = message.empty() ? GameTools::ErrorCodeText(event.params->intOr("errorCode")) : message;
  mUserData->ShowDisconnectAlert(why, mUserData->text(TEXT_DISCONNECT));
}

void BrevaneServer::onUserExitRoom(const NetEvent& event) {
  if (event.params->getString("room") != kLobby && event.params->getString("user") != mClient->myself()) {
    mClient->sendJoinRoom(kLobby);
  }
}

void BrevaneServer::onPublicMessage(const NetEvent& event) {
  AddMsg(event.params->getObject("data")->getString("Name"), event.params->getString("message"));
}

void BrevaneServer::onConnectionLost(const NetEvent& event) {
  if (mLogin) mUserData->mGameStat = GAME_STAT_ROLES;
  SetLogin(false);
  onConnectionBroken(event);
}

void BrevaneServer::onConnectionBroken(const NetEvent&) { giveUpConnection(); }

// The logged-in flag keeps its value here.
void BrevaneServer::giveUpConnection() {
  endAudio();
  replaceClient();
  mUserData->showDisconnected();
}

}  // namespace velk
