// The daily and the lifetime missions: their progress, their rewards and the way to each.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class MissionPanel : public Panel {
 public:
  explicit MissionPanel(VantoGUIWorld& world) : Panel(world, "ui/uiMission/uiMission.json") {}

  void menuMissionCallback();
  void RecvMission(const NetObjectPtr& reply);

 private:
  // The "p" that lists a set; one more claims from it.
  enum Set { kDaily = 0, kLifetime = 10 };

  bool EnterMissionMenu();
  void callSendMissionRequest(Set set = kDaily);
  void menuMissionCheckboxCallback(int tab, bool selected);
  void menuMissionRewardCallBack(const Ui& button, Set set, int id);
  void menuGotoMissionCallBack(int id);
  void menuMissionOutCallback() { close(Then::Remove); }

  void fillCard(const Ui& card, const NetObjectPtr& mission, Set set);
  void addProgress(const Ui& card, const NetObjectPtr& mission, Set set);
};

}  // namespace velk
