// Builds widgets from a packed layout; docs/layouts.md describes the keys.
#pragma once

#include "platform/engine/ui/LayoutRoot.h"

namespace velk::LayoutFile {

// The file is parsed once. A missing or malformed one is a fault and gives an empty panel.
std::shared_ptr<widget::LayoutRoot> load(std::string_view path);

std::shared_ptr<widget::LayoutRoot> build(std::string_view path, const Json& document);

}  // namespace velk::LayoutFile
