// The tints that every screen uses.
#pragma once

#include "platform/engine/scene/Geometry.h"

namespace velk {

// A control that is held, or that cannot be used now.
inline constexpr Color kGreyedOut{153, 153, 153};
// The scene behind a dialog, an event's picture or a skill.
inline constexpr Color kDimmed{100, 100, 100};

}  // namespace velk
