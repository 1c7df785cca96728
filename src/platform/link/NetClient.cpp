#include "platform/link/NetClient.h"

#include <deque>
#include <mutex>
#include <pugixml.hpp>

#include "platform/base/Log.h"
#include "platform/link/Wire.h"

namespace velk {
namespace {

using Kind = Message::Kind;

NetEventType eventOf(Kind kind) {
  switch (kind) {
    case Kind::Login: return NetEventType::LOGIN;
    case Kind::LoginError: return NetEventType::LOGIN_ERROR;
    case Kind::JoinRoom: return NetEventType::ROOM_JOIN;
    case Kind::JoinRoomError: return NetEventType::ROOM_JOIN_ERROR;
    case Kind::UserExitRoom: return NetEventType::USER_EXIT_ROOM;
    case Kind::Extension: return NetEventType::EXTENSION_RESPONSE;
    case Kind::PublicMessage: return NetEventType::PUBLIC_MESSAGE;
    case Kind::Disconnect: return NetEventType::DISCONNECT;
    case Kind::Retry: return NetEventType::CONNECTION_RETRY;
    case Kind::Resume: return NetEventType::CONNECTION_RESUME;
  }
  return NetEventType::IO_ERROR;
}

bool endsConnection(NetEventType type) {
  using enum NetEventType;
  return type == CONNECTION_LOST || type == DISCONNECT || type == IO_ERROR || type == SFS_SOCKET_ERROR;
}

}  // namespace

// The events of one connection: filled by the transport's thread, emptied by the client's.
class NetClient::Inbox final : public Transport::Receiver {
 public:
  void onConnected(bool success) override { push({NetEventType::CONNECTION, makeObject({{"success", success}})}); }

  void onBytes(std::string_view bytes) override {
    mDecoder.feed(bytes);
    while (std::optional<Message> message = mDecoder.next()) push({eventOf(message->kind), message->body});
    if (mDecoder.failed()) push({NetEventType::IO_ERROR, makeObject()});
  }

  void onEnded(Transport::End how) override {
    const NetEventType closed = mDecoder.midFrame() ? NetEventType::IO_ERROR : NetEventType::CONNECTION_LOST;
    push({how == Transport::End::SocketError ? NetEventType::SFS_SOCKET_ERROR : closed, makeObject()});
  }

  std::deque<NetEvent> takeAll() {
    std::lock_guard lock(mMutex);
    return std::exchange(mEvents, {});
  }

  // Set once the client has gone, or gone on to another connection.
  bool abandoned = false;

 private:
  // A connection ends once: whatever follows the event that ends it is dropped.
  void push(NetEvent event) {
    std::lock_guard lock(mMutex);
    if (mEnded) return;
    mEnded = endsConnection(event.type);
    mEvents.push_back(std::move(event));
  }

  FrameDecoder mDecoder;
  std::mutex mMutex;
  std::deque<NetEvent> mEvents;
  bool mEnded = false;
};

NetClient::NetClient(bool debug, Connector connector)
    : mDebug(debug), mConnector(std::move(connector)), mInbox(std::make_shared<Inbox>()) {}

NetClient::~NetClient() { mInbox->abandoned = true; }

bool NetClient::loadConfig(const std::string& file) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
    Log::error("link: cannot load {}: {}", file, result.description());
    return false;
  }
  const pugi::xml_node config = document.document_element();
  mZone = config.child("zone").text().as_string();
  mDebug = config.child("debug").text().as_bool(mDebug);
  return true;
}

void NetClient::addEventListener(NetEventType type, Listener listener) { mListeners[type] = std::move(listener); }

void NetClient::removeAllEventListeners() { mListeners.clear(); }

void NetClient::connect(const std::string& host, int port) {
  mTransport.reset();
  mConnected = false;
  mInbox->abandoned = true;
  mInbox = std::make_shared<Inbox>();
  mTransport = mConnector(host, port, *mInbox);
}

void NetClient::processEvents() {
  if (mTransport) mTransport->poll();
  const std::shared_ptr<Inbox> inbox = mInbox;
  for (const NetEvent& event : inbox->takeAll()) {
    if (inbox->abandoned) return;
    track(event);
    if (auto entry = mListeners.find(event.type); entry != mListeners.end()) {
      const Listener listener = entry->second;  // it may remove itself
      listener(event);
    }
  }
}

void NetClient::track(const NetEvent& event) {
  if (mDebug) Log::debug("link: event {} {}", static_cast<int>(event.type), event.params->stringOr("cmd"));
  if (event.type == NetEventType::CONNECTION) mConnected = event.params->boolOr("success");
  if (event.type == NetEventType::LOGIN) mMyself = event.params->stringOr("user");
  if (endsConnection(event.type)) {
    mConnected = false;
    mTransport.reset();
  }
}

void NetClient::send(const Message& message) {
  if (!mConnected) return;
  if (mDebug) Log::debug("link: request {} {}", static_cast<int>(message.kind), message.body->stringOr("cmd"));
  mTransport->send(encodeFrame(message));
}

void NetClient::sendLogin(const std::string& name, const std::string& password, const std::string& zone,
                          NetObjectPtr params) {
  send({Kind::Login,
        makeObject(
            {{"user", name}, {"password", password}, {"zone", zone.empty() ? mZone : zone}, {"params", params}})});
}

void NetClient::sendJoinRoom(const std::string& room) { send({Kind::JoinRoom, makeObject({{"room", room}})}); }

void NetClient::sendExtension(const std::string& command, NetObjectPtr params, const std::string& room) {
  send({Kind::Extension, makeObject({{"cmd", command}, {"params", params}, {"room", room}})});
}

void NetClient::sendPublicMessage(const std::string& text, NetObjectPtr data, const std::string& room) {
  send({Kind::PublicMessage, makeObject({{"message", text}, {"data", data}, {"room", room}})});
}

}  // namespace velk
