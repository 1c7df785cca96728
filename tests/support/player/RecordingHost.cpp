#include "support/player/RecordingHost.h"

#include <fmt/core.h>

#include "platform/host/Desktop.h"
#include "platform/host/Host.h"

namespace velk {
namespace {

using Calls = std::vector<std::string>;

class RecordingSdk : public DesktopSdk {
 public:
  RecordingSdk(const std::string& account, Calls& calls) : DesktopSdk(account), mCalls(calls) {}

  void pay(const Payment& payment) override {
    mCalls.push_back(fmt::format("pay {} {} {} {} {}", payment.amount, payment.productName, payment.count,
                                 payment.extra, payment.notifyAddress));
    DesktopSdk::pay(payment);
  }
  void setExtData(const std::string& json) override { mCalls.push_back("setExtData " + json); }
  void releaseResource() override { mCalls.push_back("releaseResource"); }

 private:
  Calls& mCalls;
};

class RecordingActivity : public DesktopActivity {
 public:
  explicit RecordingActivity(Calls& calls)
      : DesktopActivity([&calls](const std::string& url) { calls.push_back("openUrl " + url); }), mCalls(calls) {}

  void UmengStartLevel(const std::string& level) override { mCalls.push_back("UmengStartLevel " + level); }
  void UmengPay(double cash, double coin, int source) override {
    mCalls.push_back(fmt::format("UmengPay {} {} {}", cash, coin, source));
  }
  void UmengBuy(const std::string& item, int count, double price) override {
    mCalls.push_back(fmt::format("UmengBuy {} {} {}", item, count, price));
  }

 private:
  Calls& mCalls;
};

}  // namespace

void installRecordingHost(const std::string& account, Calls& calls) {
  Host::install(std::make_unique<RecordingSdk>(account, calls), std::make_unique<RecordingActivity>(calls));
}

}  // namespace velk
