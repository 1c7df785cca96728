// The world hub.
#pragma once

#include "net/Screens.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

class CUserData;

class VantoGUIWorld : public Layer, public HubScreen {
 public:
  explicit VantoGUIWorld(CUserData& userData);

  void DoLogic() {}

  WorldStat GetStat() const override { return mStat; }
  void SetStat(WorldStat stat) override { mStat = stat; }
  void NewMsg(int) override {}
  void onReply(HubReply kind, const NetObjectPtr&) override {
    if (kind == HubReply::RecvJoinRoom) mStat = WORLD_STAT_IDLE;
  }
  void onAnswered(const std::string&, const NetObjectPtr&) override {}

 private:
  WorldStat mStat = WORLD_STAT_CREATED;
};

}  // namespace velk
