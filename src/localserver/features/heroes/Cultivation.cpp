// Raising a hero: levels, points, skills, books and stars.
#include <limits>

#include "localserver/Commands.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

// RET_NEEDS_LEVEL goes out with a value: raiseSkill sends the level that the hero must reach as
// p3.
enum CultivationCode : int {
  RET_AT_LIMIT = 400000,
  RET_NO_MATERIALS = 400001,
  RET_NOT_READY = 400002,
  RET_NEEDS_LEVEL = 400003,
};

// Values of the request's "p". Numbers 0 to 3 all show a page, also 1, which has no name here. The
// three skill operations must stay consecutive, as change() subtracts kRaiseSkill0 to get the
// slot.
enum Operation : int {
  kLevelPage = 0,
  kBookPage = 2,
  kStarPage = 3,
  kFeed = 4,
  kFeedToLimit = 5,
  kAllotPoints = 6,
  kResetPoints = 7,
  kRaiseSkill0 = 8,
  kRaiseSkill1 = 9,
  kRaiseSkill2 = 10,
  kUnlockSlot = 11,
  kPutBookIn = 12,
  kTakeBookOut = 13,
  kRaiseStar = 14,
};

// Requests and answers name a book slot by this number plus its index, so index 3 travels as 22.
constexpr int kFirstSlotAttribute = 19;
// Stored levels count from 0, so this is level 50 to the player.
constexpr int kLastSkillLevel = 49;
// The lesson needs a level's points and a skill level, also from a party that has yet to win a fight.
constexpr int kLessonLevel = 2;

struct CultivationTable {
  static constexpr char kFile[] = "server/cultivation.json";
  int resetIngots = 0;
  // How many slot keys each book slot costs, by its index.
  std::array<int, 7> slotKeys{};
  VELK_FIELDS(resetIngots, slotKeys)
};

bool isInLesson(const Account& me) {
  return me.tutorial.step == TeachStep::Levelling || me.tutorial.step == TeachStep::Books;
}

// Returns a filtered copy, so a caller can walk it while the bag itself shrinks. Items without a
// table entry are dropped, which is why mealFor and eat can follow findItem without a check.
Items itemsOf(const Account& me, ItemClass itemClass) {
  Items items = me.bag;
  std::erase_if(items, [&](const auto& item) { return classOf(item.first) != itemClass || !findItem(item.first); });
  return items;
}

Reply withBag(const Account& me, ItemClass itemClass) {
  return makeObject({{"BagList", idCountList(itemsOf(me, itemClass))}});
}

Reply showPage(Account& me, int page) {
  const ItemClass shown = page == kBookPage ? ItemClass::Book : ItemClass::Peach;
  // A player without a book could not finish the lesson by putting one in, so looking at the empty
  // page moves it on.
  if (page == kBookPage && itemsOf(me, shown).empty()) me.tutorial.advance(TeachStep::Books, TeachStep::Altar);
  const Reply reply = withBag(me, shown);
  // In the order in which they joined, whatever places they have in the party.
  reply->put("HeroList", heroList(me));
  return reply;
}

// In the lesson a level 1 player may raise a hero to 2; outside it the hero stops at the player's
// own level.
int levelCap(const Account& me) { return isInLesson(me) ? std::max(me.level, kLessonLevel) : me.level; }

// An empty meal is valid: the loop is skipped and the answer still carries the bag and p4, which
// feedToLimit needs during the lesson.
Reply eat(Account& me, Hero& hero, const Items& peaches) {
  int levels = hero.gainExp(0, levelCap(me));
  for (const auto& [peach, count] : peaches) {
    if (!me.take(peach, count)) return refuse(RET_NO_MATERIALS);
    // Multiplied in 64 bits, as a large stack can exceed an int: 3,000 exp times 999,999 is about
    // 3 billion. The sum is then cut to the largest int.
    const std::int64_t exp = std::int64_t{findItem(peach)->AttNum} * count;
    levels +=
        hero.gainExp(static_cast<int>(std::min<std::int64_t>(exp, std::numeric_limits<int>::max())), levelCap(me));
  }
  me.note(Deed::HeroLevel, levels);
  const Reply reply = withBag(me, ItemClass::Peach);
  reply->put("p4", levels);
  return reply;
}

Reply feed(Request& request, Hero& hero) {
  const int peach = request.number("p2");
  const int count = request.number("p3");
  // The findItem check belongs here because the peach comes straight from the request and eat
  // dereferences its entry.
  if (classOf(peach) != ItemClass::Peach || !findItem(peach) || count < 1) return refuse();
  if (hero.level >= levelCap(request.me())) return refuse(RET_AT_LIMIT);
  return eat(request.me(), hero, {{peach, count}});
}

// Big peaches first, as many as fit, and for the rest the smallest one that is left.
Items mealFor(int exp, const Items& held) {
  Items meal;
  // Walks from the highest item id down, so "big first" holds only while a higher id means more
  // exp.
  for (auto item = held.rbegin(); item != held.rend(); ++item) {
    const auto [peach, count] = *item;
    const int worth = findItem(peach)->AttNum;
    // With 257 exp missing and five peaches worth 100, two are eaten and 57 remains. The lower
    // bound covers a negative need. An entry of 0 may stay in the meal, since Account::take
    // accepts it and changes nothing.
    meal[peach] = std::clamp(exp / worth, 0, count);
    exp -= meal[peach] * worth;
  }
  // The lowest id with peaches left over. If 27 exp is still missing after all the small peaches
  // are eaten, this is one more of the 100s, and the meal overshoots rather than falls short. When
  // nothing is spare, the hero gets all there is.
  const auto spare = std::ranges::find_if(held, [&](const auto& item) { return item.second > meal[item.first]; });
  if (exp > 0 && spare != held.end()) ++meal[spare->first];
  return meal;
}

Reply feedToLimit(Account& me, Hero& hero) {
  const Items held = itemsOf(me, ItemClass::Peach);
  // The lesson goes on from the answer, so it gets one even when there is nothing to do.
  if (!isInLesson(me)) {
    if (hero.level >= levelCap(me)) return refuse(RET_AT_LIMIT);
    if (held.empty()) return refuse(RET_NO_MATERIALS);
  }
  // Exp the hero already holds counts towards the goal, hence the negative start.
  int missing = -hero.exp;
  // A copy climbs the levels because expNeed depends on the level. From level 3 to a cap of 5 this
  // adds the needs of levels 3 and 4.
  for (Hero grown = hero; grown.level < levelCap(me); ++grown.level) missing += grown.expNeed();
  // Moving on before the meal does not lower the cap, since isInLesson also holds for the Books
  // step.
  me.tutorial.advance(TeachStep::Levelling, TeachStep::Books);
  return eat(me, hero, mealFor(missing, held));
}

Reply allotPoints(Request& request, Hero& hero) {
  // The index runs along with the keys, so p2, p3 and p4 land in points[0], points[1] and
  // points[2].
  for (std::size_t i = 0; const char* key : {"p2", "p3", "p4"}) {
    const int added = request.number(key);
    if (added < 0 || added > hero.freePoints()) return refuse(RET_NOT_READY);
    hero.points[i++] += added;
  }
  return makeObject();
}

Reply resetPoints(Account& me, Hero& hero) {
  // Checked before the charge, so nobody pays to reset nothing.
  if (hero.points == std::array<int, 3>{}) return refuse(RET_NOT_READY);
  if (!me.take(kIngots, table<CultivationTable>().resetIngots)) return refuse(RET_NO_INGOTS);
  hero.points = {};
  return makeObject();
}

Reply raiseSkill(Account& me, Hero& hero, int slot) {
  int& level = *elementAt(hero.skills, slot);
  if (hero.star < *elementAt(kSkillStars, slot)) return refuse(RET_NOT_READY);
  if (level >= kLastSkillLevel) return refuse(RET_AT_LIMIT);
  // As the player counts it, from 1. No skill outgrows its hero.
  const int next = level + 2;
  // Built by hand because it needs p3 beside the code; cultivate treats it like any other refusal.
  if (hero.level < next) return makeObject({{"code", int{RET_NEEDS_LEVEL}}, {"p3", next}});
  // The first raise, from stored level 0, has next = 2 and costs 400 coins; the last, from 48,
  // costs 250,000.
  if (!me.take(kCoins, 100 * next * next)) return refuse(RET_NO_MATERIALS);
  ++level;
  me.note(Deed::SkillLevel);
  return makeObject();
}

Reply unlockSlot(Request& request, Hero& hero) {
  // Slots open in order: only the first locked one can be unlocked, and p2 must name it before any
  // key is taken.
  const auto locked = std::ranges::find(hero.books, kLockedSlot);
  if (locked == hero.books.end()) return refuse(RET_AT_LIMIT);
  const int slot = static_cast<int>(locked - hero.books.begin());
  if (request.number("p2") != kFirstSlotAttribute + slot) return refuse(RET_NOT_READY);
  if (!request.me().take(kSlotKey, *elementAt(table<CultivationTable>().slotKeys, slot)))
    return refuse(RET_NO_MATERIALS);
  *locked = kEmptySlot;
  return makeObject({{"p2", kFirstSlotAttribute + slot}});
}

Reply putBookIn(Request& request, Hero& hero) {
  Account& me = request.me();
  const int book = request.number("p2");
  int* slot = elementAt(hero.books, request.number("p3"));
  if (!slot || classOf(book) != ItemClass::Book) return refuse();
  if (*slot == kLockedSlot) return refuse(RET_NOT_READY);
  if (!me.take(book, 1)) return refuse(RET_NO_MATERIALS);
  // The replaced book returns to the bag before the slot is overwritten, or it would be lost.
  if (*slot != kEmptySlot) me.give(*slot, 1);
  *slot = book;
  me.note(Deed::BookPutIn);
  me.tutorial.advance(TeachStep::Books, TeachStep::Altar);
  const Reply reply = withBag(me, ItemClass::Book);
  reply->put("p3", request.number("p3"));
  return reply;
}

Reply takeBookOut(Request& request, Hero& hero) {
  int* slot = elementAt(hero.books, request.number("p2"));
  if (!slot || *slot < 0) return refuse();
  // The slot stays unlocked: it becomes empty and the book it held goes back to the bag.
  request.me().give(std::exchange(*slot, kEmptySlot), 1);
  return withBag(request.me(), ItemClass::Book);
}

Reply raiseStar(Request& request, Hero& hero) {
  if (hero.star >= kMaxStar) return refuse(RET_AT_LIMIT);
  const int stone = starStoneOf(hero);
  // Going from star 0 costs 5 stones, from star 3 it costs 20. A wrong stone in p2 ends the test
  // before anything is taken.
  if (request.number("p2") != stone || !request.me().take(stone, hero.star * 5 + 5)) return refuse(RET_NO_MATERIALS);
  ++hero.star;
  request.me().note(Deed::StarUp);
  return showPage(request.me(), kStarPage);
}

Reply change(Request& request, Hero& hero, int operation) {
  switch (operation) {
    case kFeed: return feed(request, hero);
    case kFeedToLimit: return feedToLimit(request.me(), hero);
    case kAllotPoints: return allotPoints(request, hero);
    case kResetPoints: return resetPoints(request.me(), hero);
    case kRaiseSkill0:
    case kRaiseSkill1:
    case kRaiseSkill2: return raiseSkill(request.me(), hero, operation - kRaiseSkill0);
    case kUnlockSlot: return unlockSlot(request, hero);
    case kPutBookIn: return putBookIn(request, hero);
    case kTakeBookOut: return takeBookOut(request, hero);
    case kRaiseStar: return raiseStar(request, hero);
    default: return refuse();
  }
}

}  // namespace

// Pages concern the whole party and need no hero. Every other operation works on the hero named by
// p1, and its answer gains that hero's new state.
Reply cultivate(Request& request) {
  Account& me = request.me();
  const int operation = request.number("p");
  Reply reply;
  if (operation >= kLevelPage && operation <= kStarPage) {
    reply = showPage(me, operation);
  } else {
    Hero* hero = me.hero(request.number("p1"));
    reply = hero ? change(request, *hero, operation) : refuse();
    // A refusal goes back without hero or role. This also keeps a null hero from being
    // dereferenced below, so refuse() has to set "code".
    if (reply->contains("code")) return reply;
    reply->put("Hero", npcEntry(me, *hero));
  }
  // Built last, so that it shows the account after the change.
  reply->put("role", roleRecord(me));
  return reply;
}

}  // namespace velk::server
