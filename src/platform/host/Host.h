// The channel SDK and the activity that this process runs with: the desktop's until others are installed.
#pragma once

#include <memory>

#include "platform/host/ChannelSdk.h"
#include "platform/host/HostActivity.h"

namespace velk::Host {

ChannelSdk& sdk();
HostActivity& activity();

// Null brings the desktop's back.
void install(std::unique_ptr<ChannelSdk> sdk, std::unique_ptr<HostActivity> activity);

}  // namespace velk::Host
