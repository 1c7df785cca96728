// The hub's bar: the player's figures, the buttons and their dots.
#pragma once

#include <functional>

#include "core/ui/PartyBars.h"
#include "platform/link/NetObject.h"

namespace velk {

class VantoGUIWorld;

class HubBar {
 public:
  explicit HubBar(VantoGUIWorld& world);

  Ui ui() const { return mWorldUi; }

  // Level, experience, health and both currencies, from the role record.
  void showValues();
  // The values, the buttons that come and go, and the dots.
  void refresh();
  void recvHealth(const NetObjectPtr& reply);
  void SetDefenseAlert(int count);
  void setTouch(bool on);

  void slideIn();
  // The bar comes back with the next refresh, or by itself if `then` opens nothing and asks for nothing.
  void slideOut(std::function<void()> then);
  bool isOut() const { return mOut; }

 private:
  void AddWorldUi();
  void showDots();
  bool isBowlOnOffer() const;

  VantoGUIWorld& mWorld;
  Ui mWorldUi;
  HpCountdown mCountdown;
  bool mOut = false;
};

}  // namespace velk
