/*
 * Gives the dungeon pages their common access to the panel's widgets, user data and mode, and the
 * helpers for title, back button and story text. The pages hold no mode of their own: they ask the
 * panel on each call, so a change of tab takes effect at the next draw.
 */
#include "hub/dungeons/DungeonPage.h"

#include "hub/dungeons/DungeonPanel.h"
#include "hub/guide/HubDialog.h"

namespace velk {
namespace {

constexpr int kStoryHealthCost = 5;
constexpr int kTeamHealthCost = 20;

}  // namespace

Ui DungeonPage::ui() const { return mPanel.ui(); }

CUserData& DungeonPage::user() const { return mPanel.world().user(); }

bool DungeonPage::isTeamMode() const { return mPanel.isTeamMode(); }

bool DungeonPage::isLesson() const { return user().GetTeachStep() == TEACH_STEP_HUB_JITAN; }

// Compared with the player's "Hp" before a fight: 20 for a team dungeon, 5 for a story one.
int DungeonPage::healthCost() const { return isTeamMode() ? kTeamHealthCost : kStoryHealthCost; }

void DungeonPage::showTitle(std::string_view picture) const {
  ui()["labelUiWorldFbTitle"].visible(false);
  ui()["imgUiWorldFbTitle"].picture(picture).visible(true);
}

Ui DungeonPage::showBackButton(std::function<void()> goBack) const {
  const Ui button = ui()["btnUiWorldFbBack"].active(true);
  return button.onClick([button, goBack = std::move(goBack)] {
    // Touch goes off before the callback runs, so a second tap during the slide cannot go back
    // twice.
    button.touch(false);
    goBack();
  });
}

void DungeonPage::typeStory(std::string_view story, const StoryBox& box) const {
  CPrintText* text = mPanel.world().dialog().borrowText();
  if (!text) return;
  text->SetKeepLines(box.lines);
  text->SetSize(box.size);
  text->setPosition(box.topLeft);
  text->StartPrint(nullptr, story, box.fontSize, box.colour, box.delay, false);
}

void DungeonPage::closeStory() const { mPanel.world().dialog().closeText(); }

// Returns the row's position, not its number: with "no" values 4, 7, 9, index 7 gives row 1. A row
// without "no" counts as -1.
int DungeonPage::findStageRow(const Json& table, int fbIndex) {
  for (int row = 0; row < table.size(); ++row) {
    if (table[row]["no"].asInt(-1) == fbIndex) return row;
  }
  return -1;
}

}  // namespace velk
