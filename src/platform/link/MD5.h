// The MD5 digest (RFC 1321). The login protocol asks for it; it protects nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velk {

class MD5 {
 public:
  explicit MD5(std::string_view bytes);

  // 32 lowercase hexadecimal digits.
  std::string toString() const;

 private:
  void addBlock(std::string_view block);

  std::array<std::uint32_t, 4> mState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

}  // namespace velk
