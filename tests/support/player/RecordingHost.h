// The desktop's host, with a list of what it was asked and no browser.
#pragma once

#include <string>
#include <vector>

namespace velk {

// `calls` must last until another host is installed.
void installRecordingHost(const std::string& account, std::vector<std::string>& calls);

}  // namespace velk
