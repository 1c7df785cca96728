/*
 * Compares MD5, Base64 and the derived password with fixed known answers. Each function is called
 * with plain text and its printable result compared, so any change to the bytes that go in or to
 * the output format shows up here.
 */
#include <gtest/gtest.h>

#include "platform/link/Base64.h"
#include "platform/link/Credentials.h"
#include "platform/link/MD5.h"

namespace velk {
namespace {

using Vector = std::pair<const char*, const char*>;

// The lengths matter: 62 characters fit into one block of 64 bytes but leave no room for the
// padding and the length, and 80 fill more than one block.
TEST(Credentials, Md5MatchesTheVectorsOfRfc1321) {
  for (auto [text, digest] : std::initializer_list<Vector>{
           {"", "d41d8cd98f00b204e9800998ecf8427e"},
           {"a", "0cc175b9c0f1b6a831c399e269772661"},
           {"abc", "900150983cd24fb0d6963f7d28e17f72"},
           {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
           {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
           {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
           {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a"}}) {
    EXPECT_EQ(MD5(text).toString(), digest);
  }
}

// The inputs grow by one byte to go through each remainder of three: one byte left over gives two
// padding signs, two give one, and none gives none.
TEST(Credentials, Base64MatchesTheVectorsOfRfc4648) {
  for (auto [text, encoded] : std::initializer_list<Vector>{{"", ""},
                                                            {"f", "Zg=="},
                                                            {"fo", "Zm8="},
                                                            {"foo", "Zm9v"},
                                                            {"foob", "Zm9vYg=="},
                                                            {"fooba", "Zm9vYmE="},
                                                            {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64::encode(text), encoded);
  }
}

TEST(Credentials, ThePasswordIsDerivedFromVersionInfixAndUserId) {
  // The user id isn't ASCII, so the result also depends on its bytes being taken as UTF-8.
  EXPECT_EQ(derivePassword(1234567890, "abc", "悟空"), "d0095b5b02d480edb085afd1954213af");
}

}  // namespace
}  // namespace velk
