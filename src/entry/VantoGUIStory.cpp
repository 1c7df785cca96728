#include "entry/VantoGUIStory.h"

#include "core/CUserData.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {

VantoGUIStory::VantoGUIStory(CUserData& userData)
    : mUserData(userData),
      mGroup(add(TouchGroup::create())),
      mPages(Ui::load("ui/uiStory_1/uiStory_1.json").addTo(mGroup)) {
  mPages["btnSkip"].onTap([this] { skip(); });
}

void VantoGUIStory::SetStory(int page) {
  mPage = page;
  switch (page) {
    case STORY_PAGE_OPENING: mPages.play("Animation0"); break;
    case STORY_PAGE_NAMING: mPages.play("Animation1"); break;
    case STORY_PAGE_NAMED:
      mUserData.AddTeachStep();
      mPages.remove();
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
  mPages.find("paneStory1").touch(false);
  mPages.remove();
  mNaming.emplace(mUserData, *this, mGroup);
}

void VantoGUIStory::SetName(int number) {
  if (mNaming) mNaming->SetName(number);
}

void VantoGUIStory::ShowAlert(int code) {
  if (mNaming) mNaming->ShowAlert(code);
}

}  // namespace velk
