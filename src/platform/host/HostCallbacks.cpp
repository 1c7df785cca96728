/*
 * Turns calls from the host into closures in a queue behind a mutex, and runs them when deliver is
 * called. Posting touches just the queue; the receivers are looked up when a closure runs. So a
 * call reaches whoever is registered at delivery, not at posting.
 */
#include "platform/host/HostCallbacks.h"

#include <mutex>
#include <utility>
#include <vector>

namespace velk::HostCallbacks {
namespace {

using Call = std::function<void()>;

Receivers gReceivers;
std::mutex gMutex;
std::vector<Call> gWaiting;

void post(Call call) {
  std::scoped_lock lock(gMutex);
  gWaiting.push_back(std::move(call));
}

std::vector<Call> takeWaiting() {
  std::scoped_lock lock(gMutex);
  return std::exchange(gWaiting, {});
}

// The slot is read on delivery, so that only the main thread ever touches it.
template <class Receiver, class Method, class... Args>
void postTo(const std::weak_ptr<Receiver>& slot, Method method, Args... args) {
  // The reference stays valid because the slots live in the global gReceivers. The arguments are
  // copied, since the caller's are gone by then.
  post([&slot, method, args...] {
    if (const auto receiver = slot.lock()) std::invoke(method, *receiver, args...);
  });
}

}  // namespace

Receivers& receivers() { return gReceivers; }

void deliver() {
  // The queue is emptied under the lock but run outside it, so a callback may post again without a
  // deadlock. What it posts waits for the next deliver.
  for (const Call& call : takeWaiting()) call();
}

void reset() {
  // The taken calls are dropped unrun.
  takeWaiting();
  gReceivers = {};
}

void onLoginSuccess(XMUser user, std::string customParams) {
  postTo(gReceivers.userListener, &XMUserListener::onLoginSuccess, std::move(user), std::move(customParams));
}

void onLoginFailed(std::string reason, std::string customParams) {
  postTo(gReceivers.userListener, &XMUserListener::onLoginFailed, std::move(reason), std::move(customParams));
}

void onLogout(std::string customParams) {
  postTo(gReceivers.userListener, &XMUserListener::onLogout, std::move(customParams));
}

void payCallBackSuccess(std::string text) {
  postTo(gReceivers.payCallBack, &PayCallBack::onPaySuccess, std::move(text));
}

void payCallBackFail(std::string text) { postTo(gReceivers.payCallBack, &PayCallBack::onPayFail, std::move(text)); }

void xmExitCallBackOnExit() { postTo(gReceivers.exitCallBack, &ExitCallBack::onGameExit); }

void xmExitCallBackNo3rd() { postTo(gReceivers.exitCallBack, &ExitCallBack::onNo3rd); }

void setPackageName() {
  post([] {
    if (gReceivers.exitAnswer) gReceivers.exitAnswer();
  });
}

}  // namespace velk::HostCallbacks
