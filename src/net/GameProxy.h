// The game's side of the channel SDK. Callback objects are held weakly; a later one replaces an earlier.
#pragma once

#include <memory>
#include <string>

#include "platform/host/ChannelSdk.h"

namespace velk::GameProxy {

void SetUserListener(std::weak_ptr<XMUserListener> listener);
void Login(const std::string& productCode);
void Logout(const std::string& productCode);
void Pay(const Payment& payment, std::weak_ptr<PayCallBack> callBack);
void Exit(std::weak_ptr<ExitCallBack> callBack);
void SetExtRoleData(const std::string& json);
void releaseResource();
std::string GetChannelLabel();

}  // namespace velk::GameProxy
