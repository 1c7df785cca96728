// Raising heroes: the list of them, four pages for the selected one, and the requests that the pages make.
#pragma once

#include <optional>

#include "hub/frame/Panel.h"
#include "hub/heroes/cultivation/BookPage.h"
#include "hub/heroes/cultivation/CultivationLesson.h"
#include "hub/heroes/cultivation/HeroStage.h"
#include "hub/heroes/cultivation/HeroStrip.h"
#include "hub/heroes/cultivation/LevelPage.h"
#include "hub/heroes/cultivation/PointsPane.h"
#include "hub/heroes/cultivation/SkillPage.h"
#include "hub/heroes/cultivation/StarPage.h"

namespace velk {

// The "p" of "XiuXian". The first four ask for the page of that number.
enum CultivationOp : int {
  XIUXIAN_LEVEL_PAGE,
  XIUXIAN_SKILL_PAGE,
  XIUXIAN_BOOK_PAGE,
  XIUXIAN_STAR_PAGE,
  XIUXIAN_USE_ITEM,
  XIUXIAN_ONE_KEY,
  XIUXIAN_ADD_POINTS,
  XIUXIAN_RESET_POINTS,
  XIUXIAN_RAISE_SKILL0,
  XIUXIAN_RAISE_SKILL1,
  XIUXIAN_RAISE_SKILL2,
  XIUXIAN_UNLOCK_DOT,
  XIUXIAN_PUT_BOOK,
  XIUXIAN_TAKE_BOOK,
  XIUXIAN_STAR_UP,
};

class CultivationPanel : public Panel {
 public:
  explicit CultivationPanel(VantoGUIWorld& world) : Panel(world, "ui/uiXiuxian/uiXiuxian.json") {}

  void menuXiuxianCallback();
  // The hero at that place of the list that the server sends, or the one of that id if it is given.
  void openPage(int page, int heroIndex, std::optional<int> heroId = std::nullopt);
  // What the alerts' OK leads to.
  void unlockDot(int heroIndex, int slotAtt);
  void resetPoints() { mPoints.reset(); }
  void RecvXiuxian(const NetObjectPtr& reply);
  void showCoins();

  // For the pages.
  using Panel::alert;
  using Panel::user;
  CultivationLesson& lesson() { return mLesson; }
  int heroIndex() const { return mHeroIndex; }
  // The selected hero; null while the list is empty. Not to be kept: every reply may replace it.
  CNpc* hero() { return heroAt(mHeroIndex); }
  // Asks for a change to the selected hero. False if nothing went out.
  bool ask(int operation, NetEntries more = {}) { return askFor(hero(), operation, more); }

 private:
  void EnterXiuxianMenu();
  void callSendXiuxianRequest();
  void menuXiuxianCheckboxCallback(int page, bool selected);
  void menuXiuxianNpcCallBack(int index);
  void onClose() override;

  CNpc* heroAt(int index);
  void askPage(int page);
  bool askFor(const CNpc* hero, int operation, NetEntries more);
  bool send(const NetObjectPtr& params);

  void recvList(const NetObjectPtr& reply, int operation);
  void recvHero(const NetObjectPtr& reply, int operation);
  void celebrateStar(const CNpc& hero);
  void menuXiuxianSetPage(int page);
  void showTabs();
  void menuXiuxian0SelectNpc(int index);
  void menuXiuxianSetNpcAtt(const CNpc& hero);

  std::vector<CNpc> mHeroList;
  IdCountList mBagItems;  // the peaches or the books, whichever came last
  int mHeroIndex = 0;
  std::optional<int> mWantedHeroId;
  int mPage = XIUXIAN_LEVEL_PAGE;
  CultivationLesson mLesson{*this, mWorld};
  HeroStrip mStrip{*this};
  HeroStage mStage{*this};
  PointsPane mPoints{*this};
  LevelPage mLevels{*this, mStage};
  SkillPage mSkills{*this};
  BookPage mBooks{*this};
  StarPage mStars{*this};
};

}  // namespace velk
