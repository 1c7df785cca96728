// What the program around the game does for it: the exit question, web addresses, the device id and analytics.
#pragma once

#include <string>

namespace velk {

// An http or https address without blanks or control characters: the only kind that a host is asked to open.
bool isWebAddress(const std::string& url);

class HostActivity {
 public:
  virtual ~HostActivity() = default;

  // Asks the player whether to leave; a yes comes back as HostCallbacks::setPackageName.
  virtual void dialog() = 0;
  virtual void openUrl(const std::string& url) = 0;
  // Empty when the host has no device id.
  virtual std::string GetUID() = 0;
  virtual void UmengStartLevel(const std::string& level) = 0;
  virtual void UmengPay(double cash, double coin, int source) = 0;
  virtual void UmengBuy(const std::string& item, int count, double price) = 0;
};

}  // namespace velk
