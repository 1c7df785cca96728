// Calls from the host into the game. They may come on any thread, and reach their receivers on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host/ChannelSdk.h"

namespace velk::HostCallbacks {

// A callback whose receiver is unset or gone is dropped.
struct Receivers {
  std::weak_ptr<XMUserListener> userListener;
  std::weak_ptr<PayCallBack> payCallBack;
  std::weak_ptr<ExitCallBack> exitCallBack;
  std::function<void()> exitAnswer;
};

// Main thread only.
Receivers& receivers();
void deliver();
// Forgets the receivers and whatever is still waiting for them.
void reset();

void onLoginSuccess(XMUser user, std::string customParams);
void onLoginFailed(std::string reason, std::string customParams);
void onLogout(std::string customParams);
void payCallBackSuccess(std::string text);
void payCallBackFail(std::string text);
void xmExitCallBackOnExit();
void xmExitCallBackNo3rd();
// Despite its name, the activity's "yes" to its exit question.
void setPackageName();

}  // namespace velk::HostCallbacks
