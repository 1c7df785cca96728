// The screen shown while the player's roles are fetched. It offers no choice of its own.
#pragma once

#include "net/Screens.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

class VantoGUICreateRole : public Layer, public RoleScreen {
 public:
  CreateRoleStat GetStat() const { return mStat; }
  void SetStat(CreateRoleStat stat) override { mStat = stat; }
  void RecvUser(const NetObjectPtr& reply) override;

 private:
  void onEnter() override;

  CreateRoleStat mStat = CREATEROLE_STAT_SHOWN;
};

}  // namespace velk
