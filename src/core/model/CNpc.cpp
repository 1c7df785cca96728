/*
 * Fills a unit's raw attributes from the server's arrays and works out the effective values anew
 * on each read. Talent and buffs are applied in modified and never written back, so a buff that
 * leaves the list needs no undoing. SetAtt, AddAtt and the active and live checks work on the raw
 * numbers. The book chances read the raw slots and take each book's kind from the item table.
 */
#include "core/model/CNpc.h"

#include <algorithm>

#include "core/model/GameTables.h"
#include "core/model/Random.h"
#include "core/model/Saturate.h"

namespace velk {
namespace {

// With L the talent's level: value x (1 + factorPerLevel x L) + flat + flatPerLevel x L.
struct TalentBonus {
  int type;
  int talent;
  float factorPerLevel;
  float flat;
  float flatPerLevel;
};

// Talent 134 at level 3 adds 1 + 0.5 x 3 = 2.5, so a gain of 20 reads as 22 after the cut.
constexpr TalentBonus kTalentBonuses[] = {
    {NPC_ATT_SP_GAIN, 134, 0, 1, 0.5f}, {NPC_ATT_ATTACK, 10, 0.01f, 0, 0}, {NPC_ATT_ATTACK, 122, 0, 5, 5},
    {NPC_ATT_ATTACK, 146, 0, 4, 4},     {NPC_ATT_DEFENCE, 6, 0.02f, 0, 0}, {NPC_ATT_DEFENCE, 130, 0, 0, 4},
    {NPC_ATT_DEFENCE, 66, 0, 1, 2},     {NPC_ATT_HP, 34, 0.01f, 0, 0},     {NPC_ATT_HIT, 2, 0, 0, 6},
    {NPC_ATT_HIT, 62, 0, 5, 5},         {NPC_ATT_HIT, 70, 0, 3, 3},        {NPC_ATT_DODGE, 30, 0, 0, 4},
    {NPC_ATT_DODGE, 138, 0, 5, 5},      {NPC_ATT_DODGE, 54, 0, 3, 3},      {NPC_ATT_DODGE, 62, 0, 5, 5},
};

struct BuffFactor {
  int type;
  int kind;
  float factor;
};

// In the order in which they apply.
constexpr BuffFactor kBuffFactors[] = {
    {NPC_ATT_ATTACK, BUFF_ATK_DOWN, 0.25f},
    {NPC_ATT_ATTACK, BUFF_WEAK, 0.8f},
    {NPC_ATT_DEFENCE, BUFF_DEF_DOWN, 0.95f},
    {NPC_ATT_DEFENCE, BUFF_WEAK, 0.9f},
};

constexpr int kNeverNegative[] = {NPC_ATT_STAR, NPC_ATT_ATTACK, NPC_ATT_STAT9, NPC_ATT_CRIT,
                                  NPC_ATT_HP,   NPC_ATT_HIT,    NPC_ATT_DODGE, NPC_ATT_CRIT_RESIST};

bool isAttribute(int index) { return index >= 0 && index < NPC_ATT_COUNT; }

template <std::size_t Count>
std::array<int, Count> readAttributes(const NetObjectPtr& object) {
  const std::vector<int> sent = GameTools::GetSfsIntArray(object, "Att");
  std::array<int, Count> attributes{};
  // A short or absent array leaves the remaining attributes at 0, and surplus numbers are dropped.
  std::copy_n(sent.begin(), std::min(sent.size(), Count), attributes.begin());
  return attributes;
}

}  // namespace

CNpcTemplate::CNpcTemplate(const NetObjectPtr& npc, const GameTables* tables)
    : mAtt(readAttributes<TMPL_ATT_COUNT>(npc)) {
  // A "Name" that is present wins even when empty. With neither key nor tables the name stays
  // empty.
  if (GameTools::ContainsKey(npc, "Name")) {
    mName = GameTools::GetSfsString(npc, "Name");
  } else if (tables) {
    mName = tables->npcName(mAtt[TMPL_ATT_ID]);
  }
}

int CNpcTemplate::GetAtt(int index) const { return index >= 0 && index < TMPL_ATT_COUNT ? mAtt[index] : 0; }

void CNpc::SetNpc(const NetObjectPtr& entry, const GameTables* tables) {
  mTemplate = CNpcTemplate(GameTools::GetSfsObject(entry, "Npc"), tables);
  // Current and base values start out equal, so the hit points received here are also the cap that
  // AddAtt applies.
  mAtt = mMaxAtt = readAttributes<NPC_ATT_COUNT>(GameTools::GetSfsObject(entry, "Hero"));
}

int CNpc::GetAtt(int type) const { return isAttribute(type) ? modified(type, mAtt[type]) : 0; }

int CNpc::GetMaxAtt(int type) const { return isAttribute(type) ? modified(type, mMaxAtt[type]) : 0; }

// Every step is in single precision, and the value is cut only at the end.
int CNpc::modified(int type, int value) const {
  // Ids are not amounts: single precision would turn a large one into its neighbour.
  if (type <= NPC_ATT_NPC_ID) return value;

  auto result = static_cast<float>(value);
  if (mAtt[NPC_ATT_OPEN_SKILL] > 0) {
    for (const TalentBonus& bonus : kTalentBonuses) {
      if (bonus.type != type || bonus.talent != mTemplate.mAtt[TMPL_ATT_OPEN_SKILL]) continue;
      // This read goes through modified again. It ends there because no bonus row has the level as
      // its type; adding such a row could make the recursion endless.
      const auto level = static_cast<float>(GetAtt(NPC_ATT_OPEN_SKILL_LV));
      result = result * (1 + bonus.factorPerLevel * level) + (bonus.flat + bonus.flatPerLevel * level);
    }
  }
  // Factors multiply: attack 100 under both BUFF_ATK_DOWN and BUFF_WEAK becomes 100 x 0.25 x 0.8 =
  // 20.
  for (const BuffFactor& buff : kBuffFactors) {
    if (buff.type == type && CheckBuff(buff.kind)) result *= buff.factor;
  }
  return sat::toInt(result);
}

void CNpc::SetAtt(int index, int value) {
  if (isAttribute(index)) mAtt[index] = value;
}

// Ids cannot be changed by amounts. With 50 of 120 hit points, a change of 100 stops at 120 and
// one of -80 stops at 0. SetAtt applies neither limit.
void CNpc::AddAtt(int index, int change) {
  if (!isAttribute(index) || index <= NPC_ATT_NPC_ID) return;
  int value = sat::add(mAtt[index], change);
  if (index == NPC_ATT_HP) value = std::min(value, mMaxAtt[NPC_ATT_HP]);
  if (std::ranges::count(kNeverNegative, index)) value = std::max(value, 0);
  mAtt[index] = value;
}

// Stricter than GetLive: a unit at 0 hit points that holds BUFF_FUHUO is live but not active.
bool CNpc::GetActive() const { return mAtt[NPC_ATT_ACTIVE] != 0 && mAtt[NPC_ATT_HP] > 0; }

bool CNpc::GetLive() const { return mAtt[NPC_ATT_HP] > 0 || CheckBuff(BUFF_FUHUO); }

// Rounds are not looked at, so an entry counts for as long as it is in the list, even one marked
// kSpent.
bool CNpc::CheckBuff(int kind) const { return std::ranges::find(mBuffList, kind, &CBuff::mKind) != mBuffList.end(); }

CBuff* CNpc::GetBuff(int kind) {
  const auto buff = std::ranges::find(mBuffList, kind, &CBuff::mKind);
  return buff == mBuffList.end() ? nullptr : &*buff;
}

// Keeps at most one entry per kind, which GetBuff relies on when it returns the first match. A
// refresh leaves mValue, mTotal and mAnim as they were and ignores the new `value`.
bool CNpc::AddBuff(int kind, int from, int rounds, int value) {
  if (CBuff* held = GetBuff(kind)) {
    held->mFrom = from;
    held->mRounds = rounds;
    held->mNew = true;
    return true;
  }
  mBuffList.push_back({.mKind = kind, .mValue = value, .mFrom = from, .mRounds = rounds});
  return false;
}

// An item that the table does not know fills its slot but applies nothing.
std::vector<CNpc::Book> CNpc::books(const GameTables& tables) const {
  std::vector<Book> held;
  for (int slot = NPC_ATT_DOT0; slot <= NPC_ATT_DOT6; ++slot) {
    // Empty and locked slots are both negative, and skipping them closes the list up: a book in
    // the third slot alone gets index 0.
    if (mAtt[slot] < 0) continue;
    const CItem* item = tables.item(mAtt[slot]);
    held.push_back({mAtt[slot], item ? item->GetAttNum() : BUFF_NONE});
  }
  return held;
}

// Books of other kinds roll too, with no chance: they use up draws.
int CNpc::rollBooks(const GameTables* tables, std::initializer_list<int> kinds, int perMille, int r) const {
  if (!tables) return BUFF_NONE;
  const auto held = books(*tables);
  for (const Book& book : held) {
    const auto copies = static_cast<int>(std::ranges::count(held, book.item, &Book::item));
    // The count includes the book itself, so at 60 per mille a single book rolls with 120, and two
    // of the same item roll with 180 each. The first success in slot order ends the rolling.
    const int chance = std::ranges::count(kinds, book.kind) ? perMille * (copies + 1) : 0;
    if (GameTools::GetRand(chance, 1000, r)) return book.kind;
  }
  return BUFF_NONE;
}

int CNpc::GetQiJingShiDun(const GameTables* tables, int r) const {
  return rollBooks(tables, {BUFF_SHIDUN}, withHotBlood(60), r);
}

int CNpc::GetQiJingMuDun(const GameTables* tables, int r) const {
  return rollBooks(tables, {BUFF_MUDUN}, withHotBlood(60), r);
}

int CNpc::GetQiJingFuhuo(const GameTables* tables, int r) const {
  return rollBooks(tables, {BUFF_FUHUO}, withHotBlood(50), r);
}

// The one chance here that hot blood does not double.
int CNpc::GetQiJingWudi(const GameTables* tables, int r) const { return rollBooks(tables, {BUFF_WUDI}, 40, r); }

int CNpc::GetQiJingFront(const GameTables* tables, int r) const {
  // The three kinds share one pass over the books, so at most one of them fires per call.
  return rollBooks(tables, {BUFF_REXUE, BUFF_KUANGBAO, BUFF_STORED_23}, withHotBlood(50), r);
}

int CNpc::GetQiJingAttackSkillBuff(const GameTables* tables, int r) const {
  if (!tables) return BUFF_NONE;
  int place = GameTools::GetRandNum(kDotCount, -1);
  if (r >= 0) place = GameTools::GetRandNum(kDotCount, r);
  const auto held = books(*tables);
  // Places beyond the held books give nothing: with three books, places 3 to 6 yield BUFF_NONE.
  // Fewer books therefore mean fewer hits, not better odds for each.
  return place < std::ssize(held) ? held[place].kind : BUFF_NONE;
}

}  // namespace velk
