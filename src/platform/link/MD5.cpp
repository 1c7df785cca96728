#include "platform/link/MD5.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>

namespace velk {
namespace {

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kLengthBytes = 8;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

std::uint32_t sineConstant(std::size_t step) {
  return static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(static_cast<double>(step + 1))), 32));
}

std::uint32_t wordAt(std::string_view block, std::size_t index) {
  std::uint32_t word = 0;
  for (std::size_t i = 4; i-- > 0;) word = word << 8 | static_cast<unsigned char>(block[index % 16 * 4 + i]);
  return word;
}

}  // namespace

MD5::MD5(std::string_view bytes) {
  std::string padded(bytes);
  padded.push_back('\x80');
  while (padded.size() % kBlockBytes != kBlockBytes - kLengthBytes) padded.push_back('\0');
  const std::uint64_t bits = std::uint64_t{8} * bytes.size();
  for (std::size_t i = 0; i < kLengthBytes; ++i) padded.push_back(static_cast<char>(bits >> (8 * i)));

  for (std::size_t at = 0; at < padded.size(); at += kBlockBytes) addBlock({padded.data() + at, kBlockBytes});
}

void MD5::addBlock(std::string_view block) {
  auto [a, b, c, d] = mState;
  for (std::size_t step = 0; step < 64; ++step) {
    const std::size_t round = step / 16;
    const std::uint32_t mixes[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
    const std::size_t words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
    const std::uint32_t sum = a + mixes[round] + wordAt(block, words[round]) + sineConstant(step);
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, kRotations[round][step % 4]);
  }
  mState = {mState[0] + a, mState[1] + b, mState[2] + c, mState[3] + d};
}

std::string MD5::toString() const {
  std::string text;
  for (std::uint32_t word : mState) {
    for (int shift = 0; shift < 32; shift += 8) text += fmt::format("{:02x}", word >> shift & 0xff);
  }
  return text;
}

}  // namespace velk
