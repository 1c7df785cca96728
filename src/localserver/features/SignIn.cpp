// The sign-in calendar: a gift for each day of the month, to be fetched on that day, and a hero for the first seven.
#include <chrono>

#include "localserver/Commands.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

// From 0 up, "p" claims day p + 1.
enum SignInOperation : int { kClaimWeek = -2, kLook = -1 };
// Sent to the client as "qds", so the order of the values is part of the protocol.
enum BoxState : int { kUnclaimed, kClaimed, kMissed, kNoSuchDay };

constexpr int kWeek = 7;

struct DayGift {
  int item = 0;
  int count = 0;
  VELK_FIELDS(item, count)
};

// The gift at index 0 belongs to day 1. One list serves all months, so in a short month its last
// entries have no day.
struct SignInTable {
  static constexpr char kFile[] = "server/signin.json";
  int weekHero = 0;
  std::vector<DayGift> days;
  VELK_FIELDS(weekHero, days)
};

// A new month empties `claimed` alone. `daysEver` and `weekClaimed` run on, so the seven days for
// the hero may be spread over several months.
struct SignIns {
  static constexpr char kKey[] = "signIns";
  int month = 0;     // its first day, as `today` counts
  IntArray claimed;  // the days of that month
  int daysEver = 0;
  bool weekClaimed = false;
  VELK_FIELDS(month, claimed, daysEver, weekClaimed)

  bool has(int day) const { return std::ranges::count(claimed, day) > 0; }
  // Goes up to "7" and stays there, so 12 days also read "7"; once the hero is claimed it is "-1".
  std::string dayCount() const { return std::to_string(weekClaimed ? -1 : std::min(daysEver, kWeek)); }
};

struct Date {
  int day = 0;
  int daysInMonth = 0;
};

// Turns the day number of `today` into a calendar date. `last` finds the length of the month, leap
// years included.
Date currentDate() {
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(today()))};
  const auto number = [](std::chrono::day day) { return static_cast<int>(static_cast<unsigned>(day)); };
  return {number(date.day()), number((date.year() / date.month() / std::chrono::last).day())};
}

// The claim is looked at before the date, or a past day that was claimed would count as missed. On
// the 10th, an unclaimed 9th is missed, while the 10th and the 11th are both unclaimed.
BoxState stateOf(int day, const SignIns& signIns, Date date) {
  if (day > date.daysInMonth) return kNoSuchDay;
  if (signIns.has(day)) return kClaimed;
  return day < date.day ? kMissed : kUnclaimed;
}

Reply showCalendar(const SignIns& signIns, Date date) {
  const NetArrayPtr boxes = makeArray();
  for (const DayGift& gift : table<SignInTable>().days) {
    // The size before the box is added, plus one, is the day that the box stands for.
    const BoxState state = stateOf(boxes->size() + 1, signIns, date);
    boxes->add(makeObject({{"qds", state}, {"qdid", gift.item}, {"qdin", gift.count}}));
  }
  return makeObject({{"DayCount", signIns.dayCount()}, {"qdnd", date.day}, {"qdarr", boxes}});
}

// The client reads the role record of a claim's reply before its code.
Reply refuseClaim(const Account& me) { return withRole(me, {{"code", RET_BAD_REQUEST}}); }

Reply claimDay(Account& me, SignIns& signIns, int day) {
  const DayGift* gift = elementAt(table<SignInTable>().days, day - 1);
  if (!gift || signIns.has(day)) return refuseClaim(me);
  signIns.claimed.push_back(day);
  ++signIns.daysEver;
  me.give(gift->item, gift->count);
  return withRole(me, {{"DayCount", signIns.dayCount()},
                       {"Count", std::to_string(signIns.claimed.size())},
                       {"Reward", idCountList({{gift->item, gift->count}})}});
}

Reply claimWeek(Account& me, SignIns& signIns) {
  const int npc = table<SignInTable>().weekHero;
  // The hero is added last, after the two other conditions hold. If that fails, the week stays
  // unclaimed and can be asked for again.
  if (signIns.daysEver < kWeek || signIns.weekClaimed || !me.addHero({.npc = npc})) return refuseClaim(me);
  signIns.weekClaimed = true;
  return withRole(me, {{"RewardNpc", idCountList({{npc, 1}})}});
}

}  // namespace

Reply signIn(Request& request) {
  Account& me = request.me();
  SignIns& signIns = me.state<SignIns>();
  const Date date = currentDate();
  // The day number of the month's first day names the month, and differs between the same months
  // of two years. When `today` is 20000 and the date is the 4th, it is 19997.
  if (const int month = today() - date.day + 1; signIns.month != month) {
    signIns.month = month;
    signIns.claimed.clear();
  }
  const int operation = request.number("p");
  if (operation == kLook) return showCalendar(signIns, date);
  if (operation == kClaimWeek) return claimWeek(me, signIns);
  // Only the current day can be claimed: on the 10th "p" has to be 9. The day is at least 1, so
  // the negative operations never meet this value.
  return operation == date.day - 1 ? claimDay(me, signIns, date.day) : refuseClaim(me);
}

}  // namespace velk::server
