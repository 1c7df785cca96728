// The tutorial fight: one dialog line for each teach step, and the lessons in which the player takes over.
#pragma once

#include "battle/rules/Turns.h"
#include "battle/view/controls/TutorialDialog.h"

namespace velk {

class Tutorial {
 public:
  explicit Tutorial(FightScreen& screen) : mScreen(screen), mDialog(screen) {}

  void ReadDialog(int table);
  // The player's teach step. A fight that has no dialog to lead through the lessons gives none.
  int step() const;

  // A wave has walked in.
  void begin();
  // The heroes have acted, and the story goes on in place of the enemies.
  void takeOver();
  void onRoundChange();
  void pointAtCard();

  // A lesson accepts only its own gesture.
  bool accepts(int slot, Command command) const;
  void onCommand();
  void onItemChosen(const Ui& itemCard);
  void onItemUsed();

 private:
  void onTouchBegan();
  void ShowDialog();
  bool NextDialog(bool force);
  void endDialog();
  void letEnemyFlee();
  void teachItem();
  Ui pupilCard() const;

  FightScreen& mScreen;
  TutorialDialog mDialog;
  bool mTaught = false;
  bool mDialogOn = false;
};

}  // namespace velk
