/*
 * Forwards the game's calls to the channel SDK behind Host, keeping callbacks in
 * HostCallbacks::receivers().
 */
#include "net/GameProxy.h"

#include "platform/host/Host.h"
#include "platform/host/HostCallbacks.h"

namespace velk::GameProxy {

void SetUserListener(std::weak_ptr<XMUserListener> listener) {
  // Stored before the SDK is called, so an answer that comes during the call already finds its
  // receiver. Pay and Exit keep the same order.
  HostCallbacks::receivers().userListener = std::move(listener);
  Host::sdk().setUserListener();
}

void Login(const std::string& productCode) { Host::sdk().login(productCode); }

void Logout(const std::string& productCode) { Host::sdk().logout(productCode); }

void Pay(const Payment& payment, std::weak_ptr<PayCallBack> callBack) {
  HostCallbacks::receivers().payCallBack = std::move(callBack);
  Host::sdk().pay(payment);
}

void Exit(std::weak_ptr<ExitCallBack> callBack) {
  HostCallbacks::receivers().exitCallBack = std::move(callBack);
  Host::sdk().exit();
}

void SetExtRoleData(const std::string& json) { Host::sdk().setExtData(json); }

void releaseResource() { Host::sdk().releaseResource(); }

std::string GetChannelLabel() {
  const std::string label = Host::sdk().manifestEntry("CHANNEL_LABEL");
  // An empty manifest entry falls back to this label, so callers get a non-empty one.
  return label.empty() ? "kb_test" : label;
}

}  // namespace velk::GameProxy
