/*
 * Checks that DesktopActivity passes http and https addresses to its opener and drops everything
 * else in the list.
 */
#include <gmock/gmock.h>

#include "platform/host/Desktop.h"

namespace velk {
namespace {

TEST(DesktopActivity, OpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  DesktopActivity activity([&](const std::string& url) { opened.push_back(url); });

  // A space or a line break rejects the whole address, while a query with a semicolon passes.
  for (const char* url : {"http://a.example/x", "file:///etc/passwd", "--help", "", "javascript:alert(1)",
                          "https://a.example/ b", "https://a.example/\n", "https://b.example/?q=1;2"}) {
    activity.openUrl(url);
  }

  EXPECT_THAT(opened, testing::ElementsAre("http://a.example/x", "https://b.example/?q=1;2"));
}

}  // namespace
}  // namespace velk
