// The picture behind a fight.
#pragma once

#include <optional>

#include "platform/engine/scene/Node.h"
#include "platform/link/NetObject.h"

namespace velk {

// `scene` is the fight description's wish; without one the role's dungeon decides.
int chooseBackground(std::optional<int> scene, const NetObjectPtr& role, int teachStep, bool hubBackground);

// Placed to hang from the top of the screen.
std::shared_ptr<Node> createBackground(int number);

}  // namespace velk
