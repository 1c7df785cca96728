/*
 * Loads a layout without handlers, and ends the wait for roles only on a reply whose code is 0.
 */
#include "entry/VantoGUICreateRole.h"

#include "platform/engine/ui/TouchGroup.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

void VantoGUICreateRole::onEnter() {
  Ui::load("ui/uiCreateRole_1/uiCreateRole_1.json").addTo(add(TouchGroup::create(), 1));
}

void VantoGUICreateRole::RecvUser(const NetObjectPtr& reply) {
  if (mStat == CREATEROLE_STAT_WAIT_ROLES && reply->getInt("code") == 0) mStat = CREATEROLE_STAT_ROLES_OK;
}

}  // namespace velk
