// What the pages of the dungeon panel share: its layout, its title, its back button and the story's typewriter.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/ui/Ui.h"

namespace velk {

class CNpc;
class CUserData;
class DungeonPanel;
class Json;

class DungeonPage {
 public:
  explicit DungeonPage(DungeonPanel& panel) : mPanel(panel) {}

 protected:
  struct StoryBox {
    Vec2 topLeft;  // on the screen
    Size size;
    int lines;
    int fontSize;
    Color colour;
    float delay;
  };

  Ui ui() const;
  CUserData& user() const;
  bool isTeamMode() const;
  // Whether the tutorial is showing the way into a dungeon.
  bool isLesson() const;
  int healthCost() const;

  void showTitle(std::string_view picture) const;
  // The button works once.
  Ui showBackButton(std::function<void()> goBack) const;

  // Nothing is typed where the hub has no dialog text.
  void typeStory(std::string_view story, const StoryBox& box) const;
  void closeStory() const;

  // The first row of a table of stage texts that is for this dungeon index, or -1.
  static int findStageRow(const Json& table, int fbIndex);

  DungeonPanel& mPanel;
};

}  // namespace velk
