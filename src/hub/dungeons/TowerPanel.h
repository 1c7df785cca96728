// The tower: a leader on every floor, fought over the hub.
#pragma once

#include <memory>

#include "hub/dungeons/TowerFloors.h"
#include "hub/frame/Panel.h"

namespace velk {

class VantoGUIFight;

class TowerPanel : public Panel {
 public:
  explicit TowerPanel(VantoGUIWorld& world) : Panel(world, "ui/uiWdd/uiWdd.json"), mFloors(world) {}

  void menuWorldPressWDDCallback();
  void RecvWdd(const NetObjectPtr& reply);
  // Every frame; drives the fight while there is one.
  void DoLogic();

 private:
  void EnterWddMenu();
  void RecvWddLogic(const NetObjectPtr& reply);
  void showFloors(const NetObjectPtr& reply, bool afterVictory);
  void showDrops(const std::string& drops);
  void menuWddPressFight();
  void menuWddPressLast();
  // The button is dim until the floors are drawn again or the request is refused.
  void send(const NetObjectPtr& params, std::string_view button);

  void prepareFight(const NetObjectPtr& fightData);
  void runFight();
  void reportFight();
  void endFight();
  void onClose() override;

  TowerFloors mFloors;
  std::shared_ptr<VantoGUIFight> mFight;
  // The answer to the report, while the result screen is still up.
  NetObjectPtr mWddReply;
};

}  // namespace velk
