// The dungeon board.
#pragma once

#include "net/Screens.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

class CUserData;

enum FbMapStat { FBMAP_STAT_NEXT_FB = 9, FBMAP_STAT_LEAVE = 11 };

class VantoGUIFbMap : public Layer, public BoardScreen {
 public:
  explicit VantoGUIFbMap(CUserData& userData);

  int DoLogic() { return 0; }

  void RecvShop(const NetObjectPtr&) override {}
  void RecvChongzhi(const NetObjectPtr&) override {}
  void RecvItems(const NetObjectPtr&) override {}
  void NetShowFightRank(const NetObjectPtr&) override {}
  void NetShowFightScore() override {}
  void ShowDelHp(const NetObjectPtr&) override {}
  void SetShaizi(int) override {}
  void SetHp(int) override {}
  void SetYuanbao(int) override {}
};

}  // namespace velk
