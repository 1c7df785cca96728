// The panel that celebrates a new party level.
#pragma once

#include "platform/engine/ui/Ui.h"
#include "platform/link/NetObject.h"

namespace velk {

// For the step from `oldLevel` to the next, with the rewards and new features that the role record lists.
Ui createLevelUpPanel(int oldLevel, const NetObjectPtr& role);

}  // namespace velk
