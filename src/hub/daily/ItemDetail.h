// The bag's popup that describes an item and offers to use it.
#pragma once

#include "core/model/GameTables.h"
#include "core/model/Strings.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

// The parent covers the screen and `point` is on it. A touch beside the use button closes the popup; one on the
// button closes it and calls `onUse`.
void ShowItemDetail(const Ui& parent, const GameTables& tables, IdCount held, Vec2 point, Ui::Callback onUse);

}  // namespace velk
