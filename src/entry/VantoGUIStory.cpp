/*
 * Plays the story pages and then swaps them for the naming panel in the same touch group. SetStory
 * starts a page, a tap goes to skip(), and mPage decides whether that finishes the screen or opens
 * the naming panel.
 */
#include "entry/VantoGUIStory.h"

#include "core/CUserData.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {

VantoGUIStory::VantoGUIStory(CUserData& userData)
    : mUserData(userData),
      mGroup(add(TouchGroup::create())),
      mPages(Ui::load("ui/uiStory_1/uiStory_1.json").addTo(mGroup)) {
  for (Ui widget : mPages.all({"paneStory0", "paneStory1", "btnSkip"})) widget.onTap([this] { skip(); });
  letTurn(false);
}

// A page is turned by a tap on it or by the skip button, and not before it has come in.
void VantoGUIStory::letTurn(bool on) {
  for (Ui widget : mPages.all({"paneStory0", "paneStory1", "btnSkip"})) widget.touch(on);
}

void VantoGUIStory::showPage(std::string_view animation) {
  letTurn(false);
  // Touches return only from the animation's end, so a page cannot be skipped halfway in.
  mPages.play(animation, [this] { letTurn(true); });
}

void VantoGUIStory::SetStory(int page) {
  mPage = page;
  switch (page) {
    case STORY_PAGE_OPENING: showPage("Animation0"); break;
    case STORY_PAGE_NAMING: showPage("Animation1"); break;
    case STORY_PAGE_NAMED:
      mUserData.AddTeachStep();
      mPages.remove();
      // Destroying the panel also takes its layout off the screen.
      mNaming.reset();
      mStat = STORY_STAT_DONE;
      break;
    default: break;
  }
}

void VantoGUIStory::skip() {
  if (mPage == STORY_PAGE_OPENING) {
    mStat = STORY_STAT_DONE;
  } else {
    CallSetName();
  }
}

void VantoGUIStory::CallSetName() {
  letTurn(false);
  mPages.remove();
  // emplace destroys a panel that is already there, so a second call starts with a fresh form.
  mNaming.emplace(mUserData, *this, mGroup);
}

void VantoGUIStory::SetName(int number) {
  // A reply that comes while no naming panel exists is dropped.
  if (mNaming) mNaming->SetName(number);
}

void VantoGUIStory::ShowAlert(int code) {
  if (mNaming) mNaming->ShowAlert(code);
}

}  // namespace velk
