// The treasure bowl, which in a player's first day gives back more ingots than are put in.
#pragma once

#include "hub/frame/Panel.h"

namespace velk {

class BowlPanel : public Panel {
 public:
  explicit BowlPanel(VantoGUIWorld& world) : Panel(world, "ui/uiJu/uiJu.json") {}

  void menuJuCallback() { EnterJuMenu(); }
  void RecvJu(const NetObjectPtr& reply);

 private:
  // The "p" of a "Ju" request.
  enum Operation { kLook, kDeposit };

  void EnterJuMenu();
  void menuJuInCallback();
  void menuJuOkCallback();
  void send(Operation operation, Callback undo = {});

  void showOffer(const NetObjectPtr& reply);
  void showTime();
  void updateJubaopenTime();
  void startCountUp(int target);
  void updateJubaopenNum(int target);

  int mSecondsLeft = 0;
  int mCountStep = 0;
};

}  // namespace velk
