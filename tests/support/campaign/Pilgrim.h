// Plays the campaign through the game's screens alone, as a sensible player would who never pays or grinds.
#pragma once

#include "support/player/Player.h"

namespace velk {

//   auto player = Player::launch();
//   Pilgrim pilgrim(player);
//   pilgrim.playCampaign();
class Pilgrim {
 public:
  enum class Habit { Cultivates, NeverCultivates };

  // What the journey has taken so far.
  struct Diary {
    int stagesCleared = 0;
    int towerFloors = 0;
    int teamDungeons = 0;
    int defeats = 0;
    int minutesRested = 0;
  };

  static constexpr int kStages = 24;
  static constexpr int kTowerFloors = 10;

  explicit Pilgrim(Player& player, Habit habit = Habit::Cultivates) : mPlayer(player), mHabit(habit) {}

  // From a new account's launch: the tutorial, every stage once, and on the way a team dungeon and the tower's first
  // floors. Gives up where a few tries running are lost.
  const Diary& playCampaign();

 private:
  // These start and end in the hub, and give whether the fights were won.
  bool playNewestStage();
  bool playTeamDungeon();
  bool playTowerFloor();

  bool persevere(bool (Pilgrim::*attempt)());
  void prepare();
  void restIfTired();

  Player& mPlayer;
  Habit mHabit;
  Diary mDiary;
};

}  // namespace velk
