// A recharge order on its way: the channel SDK takes the money, and the server is polled until it has credited it.
#pragma once

#include <memory>

#include "platform/engine/scene/Timers.h"
#include "platform/link/NetObject.h"

namespace velk {

class CUserData;
class PayCallBack;

// It goes on when the shop closes, and ends with the hub. The order that it polls for is kept in CUserData, and the
// next hub polls for it again.
class Recharge {
 public:
  explicit Recharge(CUserData& userData);

  // Hands an order that the server has accepted to the SDK, and starts polling.
  void pay(const NetObject& order);
  // Polls again for an order that an earlier hub of this role was waiting for.
  void resume();
  // A poll's refusal, with its code.
  void pollRefused(int code);
  // Ends polling, and the wait for the order.
  void GetPayResultStop();
  // Shows and reports what an order has brought.
  void showCredit(const NetObject& reply) const;

 private:
  class PayCallBackImpl;

  void poll();
  void GetPayResult() const;

  CUserData& mUserData;
  // The SDK holds it weakly, so an answer that comes after the hub has gone is dropped.
  std::shared_ptr<PayCallBack> mPayCallBack;
  int mPayOrderId = 0;
  bool mResumed = false;
  Timers mTimers;
};

}  // namespace velk
