// Summoning one hero or ten for ingots.
#pragma once

#include "hub/frame/Panel.h"
#include "hub/heroes/SummonReveal.h"

namespace velk {

class SummonPanel : public Panel {
 public:
  // In ingots.
  static constexpr int kSinglePrice = 288;
  static constexpr int kTenfoldPrice = 1440;

  explicit SummonPanel(VantoGUIWorld& world) : Panel(world, "ui/uiQingshen/uiQingshen.json") {}

  void menuQingshenCallback();
  void EnterQingshenMenuFromWorld();
  void RecvQing1(const NetObjectPtr& reply);
  void showIngots() const;

 private:
  void menuQingshen1Callback();
  void menuQingshen10Callback();
  void summon(int kind, int price);
  void QingshenResult();
  void menuQingshenResultCallback();
  void showOffers();
  void setOffersTouch(bool on) const;
  void playBalls(int movement) const;
  bool isFirstSummon() const { return user().roleInt("TeachQing") == 0; }

  SummonReveal mReveal;
  // Whether the panel was opened for the tutorial's lesson.
  bool mTeaching = false;
};

}  // namespace velk
