// The host on a desktop: a local account, no money, no dialogs of its own, and analytics in the debug log.
#pragma once

#include <functional>
#include <string>

#include "platform/host/ChannelSdk.h"
#include "platform/host/HostActivity.h"

namespace velk {

class DesktopSdk : public ChannelSdk {
 public:
  static constexpr const char* kDefaultAccount = "player";

  explicit DesktopSdk(std::string account = kDefaultAccount) : mAccount(std::move(account)) {}

  void setUserListener() override {}
  void login(const std::string& productCode) override;
  void logout(const std::string& productCode) override;
  void pay(const Payment& payment) override;
  void exit() override;
  void setExtData(const std::string& json) override;
  void releaseResource() override {}
  std::string manifestEntry(const std::string&) override { return {}; }

 private:
  std::string mAccount;
};

class DesktopActivity : public HostActivity {
 public:
  using Browser = std::function<void(const std::string& url)>;

  // Without a browser, the user's own is started.
  explicit DesktopActivity(Browser browser = {});

  void dialog() override;
  // Opens only http and https addresses: they come from the server.
  void openUrl(const std::string& url) override;
  std::string GetUID() override { return "desktop"; }
  void UmengStartLevel(const std::string& level) override;
  void UmengPay(double cash, double coin, int source) override;
  void UmengBuy(const std::string& item, int count, double price) override;

 private:
  Browser mBrowser;
};

}  // namespace velk
