// Base64 (RFC 4648, standard alphabet).
#pragma once

#include <string>
#include <string_view>

namespace velk::Base64 {

std::string encode(std::string_view bytes);

}  // namespace velk::Base64
