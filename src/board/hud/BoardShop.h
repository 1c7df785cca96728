// Buying health and dice without leaving the board: the alerts that offer them, and the server's answers.
#pragma once

#include <functional>

#include "core/ui/AlertBox.h"
#include "platform/link/NetObject.h"

namespace velk {

class BoardHud;
class CUserData;

class BoardShop {
 public:
  // `group` is the board's touch group. Some choices end in `leave`.
  BoardShop(CUserData& user, BoardHud& hud, const Ui& group, std::function<void()> leave);

  void offerHealth();
  void offerDice();

  void RecvShop(const NetObjectPtr& reply);
  void RecvChongzhi(const NetObjectPtr& reply);

 private:
  void show(int row, int id);
  void onOk(int id);
  void onCancel(int id);

  CUserData& mUser;
  BoardHud& mHud;
  Ui mGroup;
  std::function<void()> mLeave;
  AlertBox mAlert;
};

}  // namespace velk
