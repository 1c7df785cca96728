// The month's sign-in calendar, and the hero that seven days of it bring.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

// Filled in two stages: the first EnterQiandaoMenu loads the layout and wires its buttons, and the
// overload with a reply fills in the days.
class SignInPanel : public Panel {
 public:
  explicit SignInPanel(VantoGUIWorld& world) : Panel(world, "ui/uiQiandao_1/uiQiandao_1.json") {}

  void menuQiandaoCallback();
  void RecvQiandao(const NetObjectPtr& reply);

 private:
  void EnterQiandaoMenu();
  void EnterQiandaoMenu(const NetObjectPtr& reply);
  void menuQiandaoSendCallback(int day);
  void menuQiandaoD7Callback();
  void menuQiandaoCloseCallback() { closeNow(); }
  void SelectQiandao(const NetObjectPtr& reply);
  void DoQiandaoD7(const NetObjectPtr& reply);

  // Takes days from 1, whereas the "p" of a request is one less.
  Ui box(int day) const { return mUi("cbQiandaoReward_{}", day); }
  void fillBox(int day, const NetObject& entry);
  // Expects a box that fillBox has already reset.
  void offer(int day);
  void showDayCount(const NetObjectPtr& reply);
};

}  // namespace velk
