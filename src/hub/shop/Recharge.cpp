#include "hub/shop/Recharge.h"

#include <fmt/core.h>

#include "core/CUserData.h"
#include "core/HostTools.h"
#include "net/BrevaneServer.h"
#include "net/GameProxy.h"
#include "net/RequestCodes.h"
#include "platform/base/Log.h"

namespace velk {
namespace {

constexpr float kFirstPollSeconds = 3;
constexpr float kPollSeconds = 5;
constexpr int kPaySource = 2;
constexpr int RET_NOT_PAID_YET = 600001;

}  // namespace

class Recharge::PayCallBackImpl : public PayCallBack {
 public:
  explicit PayCallBackImpl(Recharge& recharge) : mRecharge(recharge) {}

  // Only the server's word credits an order.
  void onPaySuccess(const std::string&) override { Log::debug("onPaySuccess"); }

  void onPayFail(const std::string&) override {
    Log::debug("onPayFail");
    mRecharge.GetPayResultStop();
  }

 private:
  Recharge& mRecharge;
};

Recharge::Recharge(CUserData& userData) : mUserData(userData), mPayCallBack(std::make_shared<PayCallBackImpl>(*this)) {}

void Recharge::pay(const NetObject& order) {
  // The loading indicator stays up while the player pays.
  mUserData.SetFbMapSvrBack(false);
  mPayOrderId = order.getInt("Id");
  mUserData.mPayOrder = {mUserData.roleInt("Id"), mPayOrderId};
  const int ingots = order.getInt("p2");
  const int price = order.getInt("p4");
  const std::string extra = fmt::format("{},{},{},{},{},{}", mUserData.roleInt("Id"), mPayOrderId, order.getInt("p1"),
                                        ingots, order.getInt("p3"), price);
  const std::string& notifyAddress = BrevaneServer::getSingleton().settings().payNotifyAddress;
  GameProxy::Pay({price, mUserData.itemName(ITEM_YUANBAO), ingots, extra, notifyAddress}, mPayCallBack);
  mResumed = false;
  poll();
}

// The player is no longer on the channel's screen, so nothing holds the wait up: each poll marks only itself in
// flight, and the hub stays free.
void Recharge::resume() {
  const auto& order = mUserData.mPayOrder;
  if (!order) return;
  if (order->roleId != mUserData.roleInt("Id")) {
    mUserData.mPayOrder.reset();  // another account has logged in
    return;
  }
  mPayOrderId = order->id;
  Log::debug("Polling again for order {}", mPayOrderId);
  mResumed = true;
  poll();
}

void Recharge::poll() {
  mTimers.cancelAll();
  mTimers.every("GetPayResult", kPollSeconds, kFirstPollSeconds, [this] { GetPayResult(); });
}

void Recharge::GetPayResult() const {
  BrevaneServer::getSingleton().sendChongzhi(makeObject({{"p", kPollOrder}, {"p1", mPayOrderId}}), ReplyTo::Hub);
}

// While the player pays, the channel's answer ends the polling and a refusal may pass. The channel answers only the
// hub that paid, so in a later one a refusal other than "not paid yet" ends it: the server has told of the order
// already, its reply lost on the way, or knows none.
void Recharge::pollRefused(int code) {
  if (mResumed && code != RET_NOT_PAID_YET) GetPayResultStop();
}

void Recharge::GetPayResultStop() {
  mTimers.cancelAll();
  mUserData.mPayOrder.reset();
  mUserData.MarkAnswered();
  Log::debug("GetPayResultStop");
}

void Recharge::showCredit(const NetObject& reply) const {
  const std::vector<int> ids = GameTools::StrToVector(reply.getString("Id"));
  std::vector<int> counts = GameTools::StrToVector(reply.getString("Num"));
  std::vector<int> paid = GameTools::StrToVector(reply.getString("RMB"));
  counts.resize(ids.size());
  paid.resize(ids.size());

  IdCountList gains;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    gains.push_back({ids[i], counts[i]});
    if (ids[i] == ITEM_YUANBAO) {
      GameTools::UmengPay(paid[i], paid[i], kPaySource);
    } else {
      GameTools::UmengBuy(mUserData.itemName(ids[i]), counts[i], 0);
    }
  }
  mUserData.ShowGains(gains);
}

}  // namespace velk
