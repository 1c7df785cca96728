// The switches of the battle screen: automatic play, speed and replay.
#pragma once

namespace velk {

class FightScreen;

class FightButtons {
 public:
  explicit FightButtons(FightScreen& screen) : mScreen(screen) {}

  // With `forceAuto` the player cannot leave automatic play.
  void build(bool forceAuto);
  // The buttons take touches from the first round on.
  void open();
  void offerAuto(bool offered);

 private:
  void SetAutoFight(bool on);
  void menuPressFightSpeed();

  FightScreen& mScreen;
};

}  // namespace velk
