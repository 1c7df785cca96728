// The channel SDK: account login, payment and the exit dialog. Its answers come through HostCallbacks.
#pragma once

#include <string>

namespace velk {

struct XMUser {
  std::string userId;
  std::string username;
  std::string token;
  std::string channelId;
  std::string productCode;
  std::string channelUserId;
  std::string channelLabel;
};

class XMUserListener {
 public:
  virtual ~XMUserListener() = default;
  virtual void onLoginSuccess(const XMUser& user, const std::string& customParams) = 0;
  virtual void onLoginFailed(const std::string& reason, const std::string& customParams) = 0;
  virtual void onLogout(const std::string& customParams) = 0;
};

class PayCallBack {
 public:
  virtual ~PayCallBack() = default;
  virtual void onPaySuccess(const std::string& text) = 0;
  virtual void onPayFail(const std::string& text) = 0;
};

class ExitCallBack {
 public:
  virtual ~ExitCallBack() = default;
  virtual void onGameExit() = 0;
  // The channel has no exit dialog of its own.
  virtual void onNo3rd() = 0;
};

struct Payment {
  int amount = 0;
  std::string productName;
  int count = 0;
  std::string extra;
  std::string notifyAddress;
};

class ChannelSdk {
 public:
  virtual ~ChannelSdk() = default;

  virtual void setUserListener() = 0;
  virtual void login(const std::string& productCode) = 0;
  virtual void logout(const std::string& productCode) = 0;
  virtual void pay(const Payment& payment) = 0;
  virtual void exit() = 0;
  virtual void setExtData(const std::string& json) = 0;
  virtual void releaseResource() = 0;

  // An entry of the app's manifest; empty when there is none.
  virtual std::string manifestEntry(const std::string& name) = 0;
};

}  // namespace velk
