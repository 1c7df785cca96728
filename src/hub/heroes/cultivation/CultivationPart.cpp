/*
 * Defines ui() where CultivationPanel, only declared in the header, is complete.
 */
#include "hub/heroes/CultivationPanel.h"

namespace velk {

Ui CultivationPart::ui() const { return mPanel.ui(); }

}  // namespace velk
