/*
 * Runs the sign-in calendar: it loads the layout, asks for the month's state and then lets the
 * player claim today's box or the reward of the week. Every request is a "Qiandao" whose "p" is
 * either a day's index or one of two negative codes, and RecvQiandao picks the handler by the "p"
 * that comes back. The boxes count days from 1 while "p" counts from 0, so the two differ by one
 * throughout.
 */
#include "hub/daily/SignInPanel.h"

#include <algorithm>

#include "core/ui/Counts.h"
#include "platform/engine/particles/Particles.h"

namespace velk {
namespace {

// The "p" of a "Qiandao" request; from 0 up it claims day p + 1.
constexpr int kLook = -1;
constexpr int kClaimWeek = -2;

enum BoxState : int { kUnclaimed, kClaimed, kMissed, kNoSuchDay };

constexpr int kDays = 31;
constexpr int kColumns = 5;
constexpr int kRows = 7;
constexpr int kWeek = 7;
constexpr Color kRestingTint{204, 204, 204};

}  // namespace

void SignInPanel::menuQiandaoCallback() {
  mWorld.SetWorldTouchEnable(false);
  EnterQiandaoMenu();
  // The close button stays dead while the request is under way. Both this callback and RecvQiandao
  // revive it, so the player isn't shut in.
  request("Qiandao", server().sendGetQiandaoRequest(kLook), [this] { mUi["btnQiandaoClose"].touch(true); });
}

void SignInPanel::EnterQiandaoMenu() {
  if (!load()) return;
  mUi["btnQiandaoClose"].pressEffect().touch(false).onClick([this] { menuQiandaoCloseCallback(); });
  mUi["btnD7"].pressEffect().usable(false).onClick([this] { menuQiandaoD7Callback(); });
  for (int day = 1; day <= kDays; ++day) box(day).touch(false);
}

void SignInPanel::RecvQiandao(const NetObjectPtr& reply) {
  mUi["btnQiandaoClose"].touch(true);
  user().saveRoleOf(reply);
  if (alert().refused(reply)) return;
  switch (reply->getInt("p")) {
    case kLook: return EnterQiandaoMenu(reply);
    case kClaimWeek: return DoQiandaoD7(reply);
    default: return SelectQiandao(reply);
  }
}

void SignInPanel::EnterQiandaoMenu(const NetObjectPtr& reply) {
  showDayCount(reply);
  const int today = reply->getInt("qdnd");
  const std::vector<NetObjectPtr> entries = GameTools::GetSfsObjects(reply, "qdarr");
  int claimed = 0;
  // Stops at the shorter of the calendar and the server's list.
  for (int day = 1; day <= kDays && day <= std::ssize(entries); ++day) {
    const NetObject& entry = *entries[day - 1];
    fillBox(day, entry);
    const int state = entry.getInt("qds");
    if (state == kClaimed) ++claimed;
    // Of the unclaimed days only today's can be tapped; the others keep the resting tint and no
    // touch.
    if (state == kUnclaimed && day == today) offer(day);
  }
  // Scrolls to today's row: day 17 gives 17 / 5 = 3, which is about 43 percent of the way.
  const int row = std::clamp(today / kColumns, 0, kRows);
  mUi["scrollViewQiandao"].scrollToPercent(row * 100.f / kRows, 0.5f);
  mUi["labelQiandaoCount"].text(claimed);
}

void SignInPanel::fillBox(int day, const NetObject& entry) {
  const Ui dayBox = box(day).z(100).picture(CUserData::GetItemImgPath(entry.getInt("qdid")));
  // Removed first, because a box that is filled again would otherwise gather labels. A count of 1
  // or less gets none.
  dayBox.find("labelCount").remove();
  if (const int count = entry.getInt("qdin"); count > 1) addCount(dayBox, count, {20, {5, 5}});
  // Every box starts at rest, so offer has to come after fillBox or its colour and touch would be
  // undone.
  dayBox.cascadeColor().color(kRestingTint).touch(false);
  CUserData::SetHandOff(dayBox);

  const int state = entry.getInt("qds");
  // A state outside the enum leaves the box's flags as they were.
  if (state < kUnclaimed || state > kNoSuchDay) return;
  dayBox.enabled(state != kNoSuchDay).visible(state != kNoSuchDay).selected(state == kClaimed);
}

void SignInPanel::offer(int day) {
  box(day).color(kWhite).touch(true).onToggle([this, day](bool selected) {
    if (selected) menuQiandaoSendCallback(day);
  });
  box(day).attach(Particles::create("par/parTouch.plist"), TAG_TOUCH_MARK, TAG_TOUCH_MARK)->removeWhenFinished();
}

void SignInPanel::showDayCount(const NetObjectPtr& reply) {
  if (!reply->contains("DayCount")) return;
  const Ui label = mUi["labelDayCount"].text(reply->getString("DayCount"));
  const int days = label.number();
  // Negative once the week's reward has been taken.
  if (days < 0) label.text(kWeek);
  mUi["btnD7"].usable(days == kWeek);
}

void SignInPanel::menuQiandaoSendCallback(int day) {
  // Blocks a second claim while the first is under way; the callback clears the selection and
  // gives the touch back.
  box(day).touch(false);
  request("Qiandao", server().sendGetQiandaoRequest(day - 1), [this, day] { box(day).selected(false).touch(true); });
  // In this step of the tutorial the mark goes at the tap; otherwise it stays until SelectQiandao
  // removes it.
  if (user().GetTeachStep() == TEACH_STEP_HUB_HARVEST) box(day).removeChild(TAG_TOUCH_MARK);
}

void SignInPanel::SelectQiandao(const NetObjectPtr& reply) {
  showDayCount(reply);
  if (reply->contains("Count")) mUi["labelQiandaoCount"].text(reply->getString("Count"));
  // The reply's "p" is checked before it names a box: 4 stands for day 5, and an index outside the
  // calendar selects nothing.
  if (const int index = reply->getInt("p"); index >= 0 && index < kDays) {
    box(index + 1).selected(true).removeChild(TAG_TOUCH_MARK);
  }
  user().ShowGains(GameTools::StrToIdCounts(reply->stringOr("Reward")), 2);
  bar().showValues();
}

void SignInPanel::menuQiandaoD7Callback() {
  request("Qiandao", server().sendGetQiandaoRequest(kClaimWeek), [this] { mUi["btnD7"].usable(true); });
  mUi["btnD7"].usable(false);
}

void SignInPanel::DoQiandaoD7(const NetObjectPtr& reply) {
  mUi["btnD7"].usable(false);
  user().ShowHeroGains(GameTools::StrToIdCounts(reply->stringOr("RewardNpc")));
}

}  // namespace velk
