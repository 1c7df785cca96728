/*
 * Checks web addresses and holds the process's SDK and activity, creating the desktop ones on
 * first use.
 */
#include "platform/host/Host.h"

#include <algorithm>

#include "platform/host/Desktop.h"

namespace velk {

bool isWebAddress(const std::string& url) {
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and count as control
  // characters.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace velk

namespace velk::Host {
namespace {

std::unique_ptr<ChannelSdk> gSdk;
std::unique_ptr<HostActivity> gActivity;

}  // namespace

ChannelSdk& sdk() {
  if (!gSdk) gSdk = std::make_unique<DesktopSdk>();
  return *gSdk;
}

HostActivity& activity() {
  if (!gActivity) gActivity = std::make_unique<DesktopActivity>();
  return *gActivity;
}

// Destroys the previous pair, so references obtained earlier from sdk() or activity() end here.
void install(std::unique_ptr<ChannelSdk> sdk, std::unique_ptr<HostActivity> activity) {
  gSdk = std::move(sdk);
  gActivity = std::move(activity);
}

}  // namespace velk::Host
