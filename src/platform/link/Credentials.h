// What client and server must agree on before a login can succeed.
#pragma once

#include <string>
#include <string_view>

namespace velk {

constexpr int kClientVersion = 2026010100;
constexpr int kDefaultLoginPort = 24218;
constexpr char kZoneName[] = "BasicExamples";

// Defaults of two settings. They are no secrets: they only let a fresh client and the local server get along.
constexpr char kDefaultPasswordInfix[] = "vlk";
constexpr char kDefaultRechargeToken[] = "0123456789abcdef0123456789abcdef";

// MD5 of the Base64 of version, infix and user id.
std::string derivePassword(int version, std::string_view infix, std::string_view userId);

}  // namespace velk
