// The hub's part of the tutorial: which lesson is due, and where the hand goes once the fox has spoken.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/engine/ui/Ui.h"

namespace velk {

class VantoGUIWorld;

// Rows of the hub's dialog table.
enum DialogRow : int {
  DIALOG_WELCOME = 0,
  DIALOG_CULTIVATE = 1,
  DIALOG_BOOKS = 2,
  DIALOG_DUNGEON = 3,
  DIALOG_ALTAR = 4,
  DIALOG_RAID = 6,
  DIALOG_SUMMON = 7,
  DIALOG_EXPEDITION = 9,
  DIALOG_LINEUP = 10,
  DIALOG_HINT_LEVEL = 13,  // and the next two
  DIALOG_HINT_SKILL = 16,
  DIALOG_HINT_BOOK = 17,
  DIALOG_HINT_STAR = 18,
};

enum class Hand { Plain, Mirrored, Centred };

// Puts the hand on a widget and sees to it that the widget can be touched.
void pointAt(const Ui& widget, Hand hand);

class HubTutorial {
 public:
  explicit HubTutorial(VantoGUIWorld& world) : mWorld(world) {}

  // False when no lesson is due.
  bool startLesson();
  // Turns hub touch off and lets the fox speak.
  void say(DialogRow row);
  void TeachXiangyao() { say(DIALOG_RAID); }
  void onDialogClosed(int row);
  void onPeachesRipe();

  // Now and then, points out a hero who could be made stronger.
  void offerHint();

 private:
  void guideHarvest();
  void guideBooks();
  void guideFromAltarToDungeon(int row);
  void guideFromSummonToExpedition(int row);
  void guideRaid();
  bool isPending(std::string_view lesson) const;
  void hide(std::initializer_list<std::string_view> buttons) const;
  void lockBuildings() const;
  Ui onBar(std::string_view name) const;
  Ui onMap(std::string_view name) const;

  VantoGUIWorld& mWorld;
  // Whether the fox speaks because the hub was entered in the middle of the books' lesson.
  bool mBackToBooks = false;
};

}  // namespace velk
