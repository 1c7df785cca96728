// Builds widgets from a packed layout; docs/layouts.md describes the keys.
#pragma once

#include "platform/engine/ui/LayoutRoot.h"

namespace velk::LayoutFile {

// The file is parsed once. A missing or malformed one is a fault and gives an empty panel.
std::shared_ptr<widget::LayoutRoot> load(std::string_view path);

// Forgets the files that have not been loaded since the last call.
void releaseIdle();

}  // namespace velk::LayoutFile
