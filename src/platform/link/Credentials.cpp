#include "platform/link/Credentials.h"

#include <fmt/core.h>

#include "platform/link/Base64.h"
#include "platform/link/MD5.h"

namespace velk {

std::string derivePassword(int version, std::string_view infix, std::string_view userId) {
  return MD5(Base64::encode(fmt::format("{}{}{}", version, infix, userId))).toString();
}

}  // namespace velk
