// The hub's alert box, and what its OK button leads to.
#pragma once

#include <span>

#include "core/model/TextRows.h"
#include "core/ui/AlertBox.h"
#include "platform/link/NetObject.h"

namespace velk {

class VantoGUIWorld;

enum AlertId : int {
  ALERT_MESSAGE = kAlertMessage,  // OK alone
  ALERT_QUESTION = 1,             // both buttons only close
  ALERT_UNLOCK_DOT3 = 2,          // the book slot with the attribute id + 20, for the hero at the alert's index
  ALERT_UNLOCK_DOT6 = 5,
  ALERT_SHOP_DOT_MATERIAL = 6,
  ALERT_SHOP_COINS = 7,
  ALERT_SHOP_INGOTS = 8,
  ALERT_TURN_TO_RECHARGE = 9,  // in the open shop
  ALERT_BUY_HP = 10,
  ALERT_RESET_POINTS = 12,
};

// A reply code and the alert that explains it.
struct Refusal {
  int code;
  TextRow text;
  AlertId id = ALERT_MESSAGE;
};

// The altar and the shop's pages refuse with the same codes.
enum StockError : int { RET_SHOP_ERR_0 = 100100, RET_SHOP_ERR_1, RET_SHOP_ERR_2, RET_SHOP_ERR_4 = 100104 };
inline constexpr Refusal kStockRefusals[] = {
    {RET_SHOP_ERR_0, TEXT_AT_HIGHEST_LEVEL},
    {RET_SHOP_ERR_1, TEXT_NO_PEACHES, ALERT_QUESTION},
    {RET_SHOP_ERR_2, TEXT_NO_COINS, ALERT_SHOP_COINS},
    {RET_SHOP_ERR_4, TEXT_LEVEL_TOO_LOW, ALERT_QUESTION},
};

class HubAlert {
 public:
  explicit HubAlert(VantoGUIWorld& world);

  void ShowAlert(std::string_view text, std::string_view title, const Ui& icon, int index, int id);
  void ShowAlert(std::string_view text, AlertId id = ALERT_MESSAGE) { ShowAlert(text, "", {}, -1, id); }
  void ShowAlert(TextRow text, AlertId id = ALERT_MESSAGE);

  // Whether the reply's code is other than 0. A code that the table lists shows its alert; any other shows nothing.
  bool refused(const NetObjectPtr& reply, std::span<const Refusal> table = {});

  bool isShown() const { return mBox.isOpen(); }

 private:
  void PressAlertOk(int id, int index);

  VantoGUIWorld& mWorld;
  AlertBox mBox;
};

}  // namespace velk
