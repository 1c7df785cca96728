#include "platform/host/Host.h"

#include "platform/host/Desktop.h"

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

void install(std::unique_ptr<ChannelSdk> sdk, std::unique_ptr<HostActivity> activity) {
  gSdk = std::move(sdk);
  gActivity = std::move(activity);
}

}  // namespace velk::Host
