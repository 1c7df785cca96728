/*
 * Runs the cultivation panel as a loop of requests and replies. A tab or a page's button goes
 * through askPage or askFor to send, and RecvXiuxian takes the answer and either replaces the
 * whole hero list or updates one hero. The pages, the stage and the strip are then redrawn from
 * mHeroList, mHeroIndex and mPage. The lesson's hand is lifted with each request and put back by
 * an accepted reply or by the request's undo.
 */
#include "hub/heroes/CultivationPanel.h"

#include <algorithm>

#include "core/Sounds.h"
#include "core/model/Saturate.h"
#include "hub/heroes/HeroViews.h"

namespace velk {
namespace {

enum CultivationError : int {
  RET_XIUXIAN_ERR_0 = 400000,
  RET_XIUXIAN_ERR_1,
  RET_XIUXIAN_ERR_2,
  RET_XIUXIAN_ERR_3,
};

// RET_XIUXIAN_ERR_3 is not listed because its text needs the level from "p3"; RecvXiuxian shows
// that one itself.
constexpr Refusal kRefusals[] = {
    {RET_XIUXIAN_ERR_0, TEXT_HERO_AT_LIMIT},
    {RET_XIUXIAN_ERR_1, TEXT_NO_MATERIALS},
    {RET_XIUXIAN_ERR_2, TEXT_HERO_NOT_READY},
    {RET_NO_INGOTS, TEXT_NO_INGOTS, ALERT_SHOP_INGOTS},
};

struct TabPictures {
  std::string_view selected;
  std::string_view unselected;
};

constexpr int kPageCount = 4;
constexpr TabPictures kTabs[kPageCount] = {{"img/ui_269.png", "img/ui_276.png"},
                                           {"img/ui_273.png", "img/ui_270.png"},
                                           {"img/ui_274.png", "img/ui_271.png"},
                                           {"img/ui_264.png", "img/ui_272.png"}};

int idOf(const CNpc& hero) { return hero.GetAtt(NPC_ATT_HERO_ID); }

CNpc heroOf(const NetObjectPtr& reply, const CUserData& user) {
  return {GameTools::GetSfsObject(reply, "Hero"), &user};
}

}  // namespace

void CultivationPanel::menuXiuxianCallback() {
  CUserData::SetHandOff(bar().ui()["btnXiuxian"]);
  EnterXiuxianMenu();
  // The request waits until the bar has slid out. If the panel was closed meanwhile, send finds it
  // closed and nothing goes out.
  bar().slideOut([this] { callSendXiuxianRequest(); });
}

void CultivationPanel::callSendXiuxianRequest() {
  mHeroIndex = 0;
  mWantedHeroId.reset();
  askPage(XIUXIAN_LEVEL_PAGE);
}

void CultivationPanel::openPage(int page, int heroIndex, std::optional<int> heroId) {
  // If the panel is already open this does nothing, and only the page and the hero change.
  EnterXiuxianMenu();
  mHeroIndex = heroIndex;
  mWantedHeroId = heroId;
  askPage(page);
}

void CultivationPanel::EnterXiuxianMenu() {
  if (!enter("btnXiuxianClose")) return;
  mPage = XIUXIAN_LEVEL_PAGE;
  for (int page = 0; page < kPageCount; ++page) {
    mUi("btnXiuxian{}", page).onToggle([this, page](bool selected) { menuXiuxianCheckboxCallback(page, selected); });
  }
  showTabs();
  for (const Ui& waiting : mUi.all({"svXiuxianNpcList", "paneXiuxian0Detail"})) waiting.visible(false);
  mPoints.wire();
  mBooks.wire();
  showCoins();
  // The layout hangs in the hub's UI group, whose touch was turned off on entering, so the group
  // has to be opened again.
  mWorld.uiGroup().touch(true);
}

void CultivationPanel::onClose() {
  mLesson.lift();
  mStage.stopGrowing();
  // With the list empty, hero() is null whatever index is left over.
  mHeroList.clear();
  mBagItems.clear();
  mWantedHeroId.reset();
}

void CultivationPanel::menuXiuxianCheckboxCallback(int page, bool selected) {
  playClick();
  // Done before the early return, so a tap on the tab that is already selected cannot leave it
  // unselected.
  mUi.selectOnly("btnXiuxian{}", kPageCount, page);
  if (!selected) return;
  mUi.touch(false);
  askPage(page);
}

void CultivationPanel::menuXiuxianNpcCallBack(int index) {
  mHeroIndex = index;
  mStrip.highlight(index);
  if (hero() && idOf(*hero()) >= 0) menuXiuxian0SelectNpc(index);
  if (mPage == XIUXIAN_LEVEL_PAGE) mLesson.onHeroChosen();
  if (mPage == XIUXIAN_BOOK_PAGE) mLesson.onBookPutDown();
}

void CultivationPanel::unlockDot(int heroIndex, int slotAtt) {
  if (user().GetItemNum(ITEM_DOT_MATERIAL) < CUserData::GetXiuxianDotUnlockPrice(slotAtt)) {
    return alert().ShowAlert(TEXT_NO_DOT_MATERIAL, ALERT_SHOP_DOT_MATERIAL);
  }
  askFor(heroAt(heroIndex), XIUXIAN_UNLOCK_DOT, {{"p2", slotAtt}});
}

CNpc* CultivationPanel::heroAt(int index) {
  // An index of -1, or one left over from a longer list, gives null. The signed size keeps the
  // comparison with a negative index correct.
  return index >= 0 && index < std::ssize(mHeroList) ? &mHeroList[index] : nullptr;
}

// A page request names the hero by place in the list, while askFor names the hero by id.
void CultivationPanel::askPage(int page) { send(makeObject({{"p", page}, {"p1", mHeroIndex}})); }

bool CultivationPanel::askFor(const CNpc* hero, int operation, NetEntries more) {
  if (!hero || idOf(*hero) < 0) return false;
  const NetObjectPtr params = makeObject(more);
  params->put("p", operation).put("p1", idOf(*hero));
  return send(params);
}

bool CultivationPanel::send(const NetObjectPtr& params) {
  if (!isOpen()) return false;
  const bool sent = server().sendXiuxian(params);
  mUi["btnXiuxianClose"].touch(false);
  mLesson.lift();
  request("XiuXian", sent, [this] {
    mUi["btnXiuxianClose"].touch(true);
    // mPage changes only when a page arrives, so this returns the highlight from the tapped tab to
    // the page still on show.
    showTabs();
    mLesson.putBack();
  });
  return sent;
}

void CultivationPanel::RecvXiuxian(const NetObjectPtr& reply) {
  // Touch comes back before the reply is checked, so a refusal leaves the panel usable.
  mUi.touch(true)["btnXiuxianClose"].touch(true);
  if (reply->getInt("code") == RET_XIUXIAN_ERR_3) alert().ShowAlert(user().text(TEXT_NEEDS_LEVEL, reply->getInt("p3")));
  if (alert().refused(reply, kRefusals)) return;
  user().saveRoleOf(reply);
  bar().showValues();
  showCoins();
  mLesson.putBack();

  if (reply->contains("BagList")) mBagItems = GameTools::StrToIdCounts(reply->getString("BagList"));
  const int operation = reply->getInt("p");
  // Pages 0 to 3 and the star rise bring a whole list; the operations from XIUXIAN_USE_ITEM to
  // XIUXIAN_TAKE_BOOK bring one hero.
  if ((operation >= 0 && operation < kPageCount) || operation == XIUXIAN_STAR_UP) {
    recvList(reply, operation);
  } else if (operation >= XIUXIAN_USE_ITEM && operation <= XIUXIAN_TAKE_BOOK) {
    recvHero(reply, operation);
  }
}

void CultivationPanel::recvList(const NetObjectPtr& reply, int operation) {
  mHeroList = heroListOf(reply, user());
  auto raised = mHeroList.end();
  if (operation == XIUXIAN_STAR_UP) raised = std::ranges::find(mHeroList, idOf(heroOf(reply, user())), idOf);
  if (raised != mHeroList.end()) mHeroIndex = static_cast<int>(raised - mHeroList.begin());
  // The server's list need not be in the order in which the hero was named.
  if (const std::optional<int> wanted = std::exchange(mWantedHeroId, std::nullopt)) {
    const auto named = std::ranges::find(mHeroList, *wanted, idOf);
    if (named != mHeroList.end()) mHeroIndex = static_cast<int>(named - mHeroList.begin());
  }
  // Index 5 in a list of three falls back to 0; an empty list gives -1, for which hero() is null.
  if (!hero()) mHeroIndex = mHeroList.empty() ? -1 : 0;

  mStrip.fill(mHeroList, [this](int index) { menuXiuxianNpcCallBack(index); });
  mStrip.highlight(mHeroIndex);
  mUi["paneXiuxian0Detail"].visible(hero() != nullptr);
  // The star rise lies beyond the page numbers, and the minimum brings it back to the star page.
  menuXiuxianSetPage(std::min<int>(operation, XIUXIAN_STAR_PAGE));
  // Comes last, because setting the page puts the hero on the stage where the rise is played.
  if (raised != mHeroList.end()) celebrateStar(*raised);
}

void CultivationPanel::celebrateStar(const CNpc& hero) {
  const int star = starOf(hero);
  std::string line;
  // Stars 2 and 4 bring a new skill, in slots 1 and 2 (star / 2). Other stars show the picture
  // without a line.
  if (star == 2 || star == 4) line = user().text(TEXT_SKILL_LEARNED, skillName(user(), hero, kSkillSlots[star / 2]));
  user().ShowUpgrade("img/ui_534.png", line);
  mStage.playRise();
}

void CultivationPanel::recvHero(const NetObjectPtr& reply, int operation) {
  if (!GameTools::GetSfsObject(reply, "Hero")) return;
  // By its id: the player may have selected another hero while the answer was on its way.
  const CNpc changed = heroOf(reply, user());
  const auto listed = std::ranges::find(mHeroList, idOf(changed), idOf);
  if (listed == mHeroList.end() || !hero()) return;
  *listed = changed;
  mStrip.refresh(static_cast<int>(listed - mHeroList.begin()), changed);
  const bool isSelected = &*listed == hero();
  // The panes show the selected hero even when another one has changed. The stage and book effects
  // below are played only if the two are the same.
  hero()->mAtt = hero()->mMaxAtt;
  menuXiuxianSetNpcAtt(*hero());
  mSkills.menuXiuxianSetNpcSkill(*hero());
  mBooks.menuXiuxianSetNpcDot(*hero());

  switch (operation) {
    case XIUXIAN_USE_ITEM:
    case XIUXIAN_ONE_KEY:
      mLevels.menuXiuxianSetItemList(mBagItems);
      if (isSelected && reply->getInt("p4") > 0) mStage.playLevelUp();
      if (operation == XIUXIAN_ONE_KEY) mLesson.onLevelled();
      break;
    case XIUXIAN_ADD_POINTS: mLesson.onPointsAdded(); break;
    case XIUXIAN_RAISE_SKILL0:
    case XIUXIAN_RAISE_SKILL1:
    case XIUXIAN_RAISE_SKILL2: user().ShowCenter("img/ui_472.png", "", 0); break;
    case XIUXIAN_UNLOCK_DOT:
      // "p2" is the slot's attribute, and the page wants its place: NPC_ATT_DOT0 + 2 becomes 2.
      if (isSelected) mBooks.playUnlock(sat::sub(reply->getInt("p2"), NPC_ATT_DOT0));
      break;
    case XIUXIAN_PUT_BOOK:
      mBooks.menuXiuxianDotSetItemList(mBagItems);
      if (isSelected) mBooks.playPutIn(reply->getInt("p3"));
      mLesson.onBookPutIn();
      break;
    case XIUXIAN_TAKE_BOOK:
      mBooks.menuXiuxianDotSetItemList(mBagItems);
      mLesson.onBookPutDown();
      break;
  }
}

void CultivationPanel::menuXiuxianSetPage(int page) {
  // Set first, since showTabs and menuXiuxianSetNpcAtt read it.
  mPage = page;
  showTabs();
  mUi["paneXiuxianUp"].active(page != XIUXIAN_BOOK_PAGE);
  for (int other = 0; other < kPageCount; ++other) mUi("paneXiuxian{}Down", other).active(other == page);
  if (!hero()) return;
  menuXiuxian0SelectNpc(mHeroIndex);
  if (page == XIUXIAN_LEVEL_PAGE) mLevels.menuXiuxianSetItemList(mBagItems);
  if (page == XIUXIAN_BOOK_PAGE) mBooks.menuXiuxianDotSetItemList(mBagItems);
  mLesson.onPageShown(page);
}

void CultivationPanel::showTabs() {
  mUi.selectOnly("btnXiuxian{}", kPageCount, mPage);
  for (int page = 0; page < kPageCount; ++page) {
    mUi("imgXiuxian{}", page).picture(page == mPage ? kTabs[page].selected : kTabs[page].unselected);
  }
}

void CultivationPanel::showCoins() { mUi["labelXiuxianCoins"].text(user().GetItemNum(ITEM_TONGQIAN)); }

void CultivationPanel::menuXiuxian0SelectNpc(int index) {
  // The index must be valid; both callers make sure of it by checking hero() after mHeroIndex has
  // been set to the same value.
  CNpc& selected = mHeroList[index];
  // Points that were added but not confirmed are dropped.
  selected.mAtt = selected.mMaxAtt;
  mStage.stand(selected);
  menuXiuxianSetNpcAtt(selected);
  mSkills.menuXiuxianSetNpcSkill(selected);
  mBooks.menuXiuxianSetNpcDot(selected);
  mStars.menuXiuxianSetNpcJinjie(selected);
}

void CultivationPanel::menuXiuxianSetNpcAtt(const CNpc& hero) {
  // The book page hides the upper pane, so its summary and points are not filled in; switching to
  // another page does that.
  if (mPage == XIUXIAN_BOOK_PAGE) return;
  mStage.showSummary(hero);
  mPoints.show(hero);
}

}  // namespace velk
