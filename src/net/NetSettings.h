// What the client and its operator's servers have to agree on. The defaults suit the local server.
#pragma once

#include <string>

#include "platform/link/Credentials.h"

namespace velk {

struct NetSettings {
  std::string loginHost = "127.0.0.1";
  int loginPort = kDefaultLoginPort;
  std::string passwordInfix = kDefaultPasswordInfix;
  std::string rechargeToken = kDefaultRechargeToken;
  std::string payNotifyAddress = "http://127.0.0.1/mopt/mopt.php";
};

}  // namespace velk
