// The part of GameTools that calls the host activity.
#pragma once

#include <string>

namespace velk::GameTools {

// Only http and https addresses, and at most 511 bytes of them.
void OpenUrl(const std::string& url);
// Empty when the host has no device id.
std::string GetUId();
void UmengstartLevel(const std::string& level);
void UmengPay(double cash, double coin, int source);
void UmengBuy(const std::string& item, int count, double price);

}  // namespace velk::GameTools
