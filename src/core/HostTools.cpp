#include "core/HostTools.h"

#include "platform/base/Log.h"
#include "platform/host/Host.h"

namespace velk::GameTools {

constexpr std::size_t kLongestUrl = 511;

// The address comes from the server, and no host is to open anything else with it.
void OpenUrl(const std::string& url) {
  if (!isWebAddress(url)) return Log::error("Refused to open an address that is not a web address");
  Host::activity().openUrl(url.substr(0, kLongestUrl));
}

std::string GetUId() { return Host::activity().GetUID(); }

void UmengstartLevel(const std::string& level) { Host::activity().UmengStartLevel(level); }

void UmengPay(double cash, double coin, int source) { Host::activity().UmengPay(cash, coin, source); }

void UmengBuy(const std::string& item, int count, double price) { Host::activity().UmengBuy(item, count, price); }

}  // namespace velk::GameTools
