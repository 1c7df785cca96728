/*
 * Picks the lesson for the player's teaching step, lets the fox speak, and then puts the hand on
 * the widget to be tapped next. The path is startLesson, say, HubDialog, and back through
 * onDialogClosed, which reads the step again and chooses a guide method. The methods narrow touch
 * down to the one button that the lesson needs, so the order of the touch calls matters. Outside
 * the lessons, offerHint looks through the heroes for one who could be raised.
 */
#include "hub/guide/HubTutorial.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/CUserData.h"
#include "hub/HubPanels.h"
#include "hub/VantoGUIWorld.h"
#include "hub/frame/HubBar.h"
#include "hub/guide/HubDialog.h"
#include "hub/heroes/CultivationPanel.h"
#include "hub/heroes/HintPanel.h"
#include "hub/heroes/SummonPanel.h"
#include "hub/stronghold/StrongholdMap.h"
#include "platform/engine/particles/Particles.h"
#include "platform/engine/ui/TouchGroup.h"

namespace velk {
namespace {

constexpr int kHintPauseSeconds = 200;
constexpr int kFirstBook = ITEM_CLASS_BOOK * 1000;
constexpr int kLastBook = kFirstBook + 22;

// The cultivation page on which the hero could be made stronger.
std::optional<CultivationOp> hintFor(const CNpc& hero, const CUserData& user) {
  const int level = hero.GetAtt(NPC_ATT_LEVEL);
  const int star = hero.GetAtt(NPC_ATT_STAR);
  // A skill lags when it is at least two levels behind the hero: at level 10 a skill of 8 lags (9
  // < 10) and one of 9 does not (10 < 10 fails). The sum is made in 64 bits so that it cannot
  // overflow.
  const auto lags = [&](int skill) { return std::int64_t{hero.GetAtt(skill)} + 1 < level; };
  // The checks stand in order of preference: a level that held items can raise, then a skill, then
  // an empty book slot. The first that fits decides the page.
  if (level < user.roleInt("Lv") && user.holdsAnyOf(ITEM_TAOZI, ITEM_LAST_TAOZI)) return XIUXIAN_LEVEL_PAGE;
  if (lags(NPC_ATT_SKILL1_LV) || (star == 1 && lags(NPC_ATT_OPEN_SKILL_LV)) || (star == 3 && lags(NPC_ATT_SKILL2_LV))) {
    return XIUXIAN_SKILL_PAGE;
  }
  for (int slot = NPC_ATT_DOT0; slot <= NPC_ATT_DOT6; ++slot) {
    if (hero.GetAtt(slot) == kEmptyDot && user.holdsAnyOf(kFirstBook, kLastBook)) return XIUXIAN_BOOK_PAGE;
  }
  return std::nullopt;
}

}  // namespace

void pointAt(const Ui& widget, Hand hand) {
  if (!widget) return;
  widget.active(true).shader(Shader::Color);
  // A widget gets no touch while a group above it is shut, so each TouchGroup on the way up to the
  // root is opened. Locks that must hold for such a group have to be set after this call, not
  // before.
  for (Ui above = widget.parent(); above; above = above.parent()) {
    if (above.as<TouchGroup>()) above.touch(true);
  }
  CUserData::SetHandOn(widget, hand != Hand::Plain, hand == Hand::Centred);
}

Ui HubTutorial::onBar(std::string_view name) const { return mWorld.bar().ui()[name]; }

Ui HubTutorial::onMap(std::string_view name) const { return mWorld.map().group()[name]; }

// A lesson's role value stays 0 until it has been taken.
bool HubTutorial::isPending(std::string_view lesson) const { return mWorld.user().roleInt(lesson) == 0; }

void HubTutorial::hide(std::initializer_list<std::string_view> buttons) const {
  for (const std::string_view name : buttons) onBar(name).active(false);
}

void HubTutorial::lockBuildings() const {
  for (const char* name : {"btnKd", "btnWdd", "btnTaoshu", "btnYaoqian"}) onMap(name).touch(false);
}

void HubTutorial::say(DialogRow row) {
  // A new line cancels the way back to the books; startLesson sets the flag again after its own
  // call.
  mBackToBooks = false;
  mWorld.SetWorldTouchEnable(false);
  mWorld.dialog().ShowDialog(row);
}

bool HubTutorial::startLesson() {
  const auto hideWhatIsNotTaughtYet = [this] {
    hide({"btnQiandao", "btnMission", "btnJu", "btnLong", "btnDefense", "btnScore", "btnGongGao", "btnMail",
          "btnOpenChat", "btnBag", "btnTeam", "btnChou"});
  };
  switch (mWorld.user().GetTeachStep()) {
    case TEACH_STEP_NAMED:
    case TEACH_STEP_HUB_HARVEST:
      for (const char* name : {"btnAddHp", "btnAddYuanbao", "btnAddTongqian"}) onBar(name).visible(false);
      hideWhatIsNotTaughtYet();
      hide({"btnHuodong", "btnFuben", "btnXiuxian", "btnXiangyao", "btnQuJing"});
      say(DIALOG_WELCOME);
      return true;
    case TEACH_STEP_HUB_XIUXIAN: say(DIALOG_CULTIVATE); return true;
    case TEACH_STEP_HUB_DOT:
      // A player who has left the books is led back to them.
      say(DIALOG_CULTIVATE);
      // Must follow say, which clears the flag.
      mBackToBooks = true;
      return true;
    case TEACH_STEP_HUB_JITAN:
      // Three lessons share this step and are told apart by their role values: the altar first,
      // then the raid, and the dungeon once both are done.
      if (isPending("TeachJitai")) {
        hideWhatIsNotTaughtYet();
        hide({"btnFuben", "btnXiangyao", "btnQuJing"});
        onMap("btnJitan").touch(false);
        say(DIALOG_ALTAR);
      } else if (isPending("TeachXiangyao")) {
        say(DIALOG_RAID);
      } else {
        for (const char* name : {"btnFuben", "btnXiuxian", "btnXiangyao", "btnQuJing"}) onBar(name).active(true);
        hideWhatIsNotTaughtYet();
        say(DIALOG_DUNGEON);
      }
      return true;
    case TEACH_STEP_HUB_QING:
      // The first pending lesson in this order wins. With TeachQing done and TeachTeam still 0,
      // the fox speaks the lineup row; with all three done, no lesson is due.
      for (const auto& [lesson, row] : {std::pair{"TeachQing", DIALOG_SUMMON}, std::pair{"TeachTeam", DIALOG_LINEUP},
                                        std::pair{"TeachQuJing", DIALOG_EXPEDITION}}) {
        if (!isPending(lesson)) continue;
        say(row);
        return true;
      }
      return false;
    default: return false;
  }
}

void HubTutorial::onDialogClosed(int row) {
  switch (mWorld.user().GetTeachStep()) {
    case TEACH_STEP_NAMED:
    case TEACH_STEP_HUB_HARVEST: return guideHarvest();
    case TEACH_STEP_HUB_XIUXIAN: return pointAt(onBar("btnXiuxian"), Hand::Mirrored);
    case TEACH_STEP_HUB_DOT:
      // The flag works once: the first closing leads to the cultivation button, and later ones in
      // the same step go on to guideBooks.
      return std::exchange(mBackToBooks, false) ? pointAt(onBar("btnXiuxian"), Hand::Mirrored) : guideBooks();
    case TEACH_STEP_HUB_JITAN: return guideFromAltarToDungeon(row);
    case TEACH_STEP_HUB_QING: return guideFromSummonToExpedition(row);
    case TEACH_STEP_HUB_QING_ONE:
      if (const Ui summon = mWorld.panels().summon->ui()) return pointAt(summon["btnQingshen1"], Hand::Mirrored);
      break;
    case TEACH_STEP_HUB_RAID: return guideRaid();
    case TEACH_STEP_SZ: return pointAt(onBar("btnShanzhai"), Hand::Mirrored);
  }
  // Reached by steps that have no guide, and by the single summon step while the summon panel is
  // closed. The hub must get its touch back here, since say has turned it off.
  mWorld.SetWorldTouchEnable(true);
}

void HubTutorial::guideHarvest() {
  // Touch is turned on as a whole first and narrowed afterwards; the other way round, this call
  // could undo the locks below.
  mWorld.SetWorldTouchEnable(true);
  mWorld.map().scrollTo(mWorld.map().point(kPeachTreePoint));
  const Ui bubble = mWorld.map().group().find("btnTaozi");
  // Without a bubble there is nothing to point at, so the hub stays open to touch. When the
  // peaches ripen, onPeachesRipe comes back here.
  if (!bubble) return;
  mWorld.uiGroup().touch(false);
  for (const char* name : {"btnAddHp", "btnAddYuanbao", "btnAddTongqian"}) onBar(name).touch(false);
  lockBuildings();
  onMap("btnJitan").active(true);
  pointAt(bubble, Hand::Mirrored);
}

void HubTutorial::onPeachesRipe() {
  const int step = mWorld.user().GetTeachStep();
  // While the fox is speaking nothing is done, because closing the dialog leads to guideHarvest
  // anyway.
  if ((step != TEACH_STEP_NAMED && step != TEACH_STEP_HUB_HARVEST) || mWorld.dialog().isShown()) return;
  // An open panel keeps its touches; the hand waits under it.
  if (mWorld.panels().anyOpen()) return pointAt(onMap("btnTaozi"), Hand::Mirrored);
  guideHarvest();
}

void HubTutorial::guideBooks() {
  const Ui panel = mWorld.panels().cultivation->ui();
  // With the cultivation panel closed the lesson moves on to the dungeon button, and the map is
  // shut so that the bar alone takes touches.
  if (!panel) {
    mWorld.SetWorldTouchEnable(true);
    mWorld.map().group().touch(false);
    pointAt(onBar("btnFuben"), Hand::Mirrored);
    onBar("imgFubenDot").visible(true);
    return;
  }
  mWorld.SetWorldTouchEnable(false);
  for (const Ui& slot : panel.numbered("cbDot{}", kDotCount)) slot.touch(false);
  // The first book in the list is the target. If the list is empty, the hand goes to the close
  // button instead, so the player is not left stuck.
  if (const Ui book = panel["svDotItemList"].child(0)) return pointAt(book, Hand::Mirrored);
  pointAt(panel["btnXiuxianClose"], Hand::Plain);
}

void HubTutorial::guideFromAltarToDungeon(int row) {
  StrongholdMap& map = mWorld.map();
  // Both the pending lesson and the row that was spoken must match. Any other pairing falls
  // through to the raid or the dungeon below.
  if (isPending("TeachJitai") && row == DIALOG_ALTAR) {
    onBar("btnXiuxian").active(true);
    mWorld.SetWorldTouchEnable(false);
    pointAt(onMap("btnJitan"), Hand::Mirrored);
    map.scrollTo(map.point(kAltarPoint));
    return;
  }
  const bool raid = isPending("TeachXiangyao") && row == DIALOG_RAID;
  onBar("btnXiuxian").active(true);
  onMap("btnJitan").active(true).touch(!raid);
  const Ui raidButton = onBar("btnXiangyao").active(true);
  mWorld.SetWorldTouchEnable(true);
  map.group().touch(false);
  for (const char* name : {"btnChou", "btnTeam"}) {
    // The neighbours go one level below the raid button so that they cannot cover it: with the
    // button at 5 they are put at 4.
    if (raid) onBar(name).z(raidButton.z() - 1);
    if (!raid) onBar(name).touch(false);
  }
  pointAt(raid ? raidButton : onBar("btnFuben"), Hand::Mirrored);
  if (!raid) onBar("imgFubenDot").visible(true);
}

void HubTutorial::guideFromSummonToExpedition(int row) {
  // Read before the branches change any order; the summon button itself keeps its place, and the
  // others are moved around it.
  const int summonZ = onBar("btnChou").z();
  if (isPending("TeachQing") && row == DIALOG_SUMMON) {
    for (const char* name : {"btnTeam", "btnXiangyao"}) onBar(name).z(summonZ - 1);
    pointAt(onBar("btnChou"), Hand::Plain);
  } else if (isPending("TeachTeam") && row == DIALOG_LINEUP) {
    pointAt(onBar("btnTeam").z(summonZ + 1), Hand::Mirrored);
  } else if (isPending("TeachQuJing") && row == DIALOG_EXPEDITION) {
    pointAt(onBar("btnQuJing").z(onBar("btnXiangyao").z() + 1), Hand::Plain);
  } else {
    // The row does not belong to a pending lesson, so the hub is simply given back to the player.
    mWorld.SetWorldTouchEnable(true);
  }
}

void HubTutorial::guideRaid() {
  const Ui button = onBar("btnXiangyao");
  pointAt(button, Hand::Plain);
  button.attach(Particles::create("par/parTouch.plist"), TAG_TOUCH_MARK, TAG_TOUCH_MARK)->removeWhenFinished();
}

void HubTutorial::offerHint() {
  CUserData& user = mWorld.user();
  if (!mWorld.dialog().isLoaded() || !user.hero()) return;
  // The clock's stamp wraps, so a hint from the "future" is an old one.
  if (std::abs(CUserData::GetNowTime() - user.GetDialogXiuxianTime()) <= kHintPauseSeconds) return;
  // Stamped before the search, so a round that finds no hero also starts the pause.
  user.SaveDialogXiuxianTime();
  for (int position = 0; position < user.hero()->GetNpcCount(); ++position) {
    if (const auto kind = hintFor(*user.hero()->GetNpc(position), user)) {
      // One hint at a time: the first hero in the list with something to raise is named, and the
      // rest wait for a later call.
      mWorld.SetWorldTouchEnable(false);
      mWorld.panels().hint->ShowDialogXiuxian(position, *kind);
      return;
    }
  }
}

}  // namespace velk
