// The letters that come as the team grows, and the notice for everyone.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "localserver/Commands.h"
#include "localserver/features/daily/News.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

enum Wish { kList, kOpen, kClaim };

// The client breaks a line that is too long in the middle of a word, so texts come in lines that fit.
using Lines = std::vector<std::string>;

struct Letter {
  int id = 0;
  int level = 1;  // the team level at which it comes
  std::string title;
  Lines text;
  Items gift;
  VELK_FIELDS(id, level, title, text, gift)
};

struct MailTable {
  static constexpr char kFile[] = "server/mail.json";
  Lines notice;
  std::vector<Letter> letters;
  VELK_FIELDS(notice, letters)
};

// An entry stays after its gift is claimed and is only marked. If it were erased, deliverMail
// would bring the letter again, gift and all.
struct Delivery {
  int day = 0;
  bool read = false;
  bool claimed = false;
  VELK_FIELDS(day, read, claimed)
};

struct Mailbox {
  static constexpr char kKey[] = "mail";
  std::map<int, Delivery> deliveries;  // by letter id
  VELK_FIELDS(deliveries)
};

// Puts a line break between the lines but none after the last. No lines give an empty text.
std::string join(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  if (!text.empty()) text.pop_back();
  return text;
}

// Days are counted from 1970-01-01, which is day 0; day 31 gives 1970-02-01.
std::string dateOf(int day) {
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
  return fmt::format("{}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

// Null for a letter that has not come, or that went when its gift was claimed.
Delivery* findDelivery(Account& account, int id) {
  auto& deliveries = account.state<Mailbox>().deliveries;
  const auto found = deliveries.find(id);
  return found == deliveries.end() || found->second.claimed ? nullptr : &found->second;
}

NetObjectPtr describe(const Letter& letter) {
  return makeObject({{"Id", letter.id}, {"Title", letter.title}, {"Reward", idCountList(letter.gift)}});
}

// Follows the order of the table, not that of arrival, and passes over letters that are not due or
// already claimed.
NetArrayPtr mailList(Account& account) {
  const NetArrayPtr list = makeArray();
  for (const Letter& letter : table<MailTable>().letters) {
    const Delivery* delivery = findDelivery(account, letter.id);
    if (!delivery) continue;
    const NetObjectPtr entry = describe(letter);
    entry->put("Stat", int{delivery->read}).put("Time", dateOf(delivery->day));
    list->add(entry);
  }
  return list;
}

}  // namespace

// May be called as often as one likes: a letter that has come before is only counted again if it
// is still unread.
int deliverMail(Account& account) {
  int unread = 0;
  for (const Letter& letter : table<MailTable>().letters) {
    if (account.level < letter.level) continue;
    // try_emplace leaves an entry that is already there untouched, so the first day and both marks
    // survive later calls.
    const auto entry = account.state<Mailbox>().deliveries.try_emplace(letter.id, Delivery{.day = today()}).first;
    unread += !entry->second.read;
  }
  return unread;
}

// Serves the list, the opening of a letter and the claiming of its gift. The last two need a
// letter that has come and is not yet claimed, and are refused before anything is marked.
Reply useMail(Request& request) {
  Account& me = request.me();
  // Comes first, so that a letter whose level was just reached can be listed and opened in the
  // same request.
  deliverMail(me);
  const int wish = request.number("p");
  if (wish == kList) return makeObject({{"MailList", mailList(me)}});

  const auto& letters = table<MailTable>().letters;
  const auto letter = std::ranges::find(letters, request.number("p1"), &Letter::id);
  Delivery* delivery = letter == letters.end() ? nullptr : findDelivery(me, letter->id);
  if (!delivery || (wish != kOpen && wish != kClaim)) return refuse();
  // Claiming marks the letter as read too, or deliverMail would go on counting a letter that is no
  // longer in the list.
  delivery->read = true;
  if (wish == kOpen) {
    const Reply reply = describe(*letter);
    reply->put("Des", join(letter->text));
    return reply;
  }
  // Marked before the reply is made, so the new list lacks the letter. A second claim then finds
  // no delivery and is refused.
  delivery->claimed = true;
  me.give(letter->gift);
  return withRole(me, {{"MailList", mailList(me)}, {"Reward", idCountList(letter->gift)}});
}

Reply showNotice(Request&) { return makeObject({{"GongGao", join(table<MailTable>().notice)}}); }

}  // namespace velk::server
