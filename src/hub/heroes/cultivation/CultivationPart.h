// What the pages and panes of the cultivation panel have in common.
#pragma once

#include "core/model/CNpc.h"
#include "core/model/Strings.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

class CultivationPanel;

// Fills and wires its own widgets of the panel's layout.
class CultivationPart {
 public:
  explicit CultivationPart(CultivationPanel& panel) : mPanel(panel) {}

 protected:
  Ui ui() const;

  CultivationPanel& mPanel;
};

}  // namespace velk
