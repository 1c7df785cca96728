/*
 * Puts buffs on units, announces them, ticks them and takes them away. CalAddBuff() gives a buff
 * its rounds by the side it lands on, and announce() reports a new one with the health change it
 * carries. At the round's end CalClearBuff() runs a Tick on the held buffs, and CalChuFaBuff() may
 * then add others. Code for the round's end may draw from the random list, but code that runs when
 * a screen reaches an effect must not, or the lists would drift apart. The mAnim flag holds the
 * round while the listener still has an effect to show.
 */
#include "battle/rules/Buffs.h"

#include <algorithm>
#include <utility>

#include "battle/rules/Skills.h"
#include "core/model/Saturate.h"

namespace velk::Buffs {
namespace {

// Enemies act after the heroes, so the same number of lost turns takes them a round less.
struct Duration {
  int onHero;
  int onEnemy;
};

// Take BUFF_ATK_DOWN. An enemy puts it on a hero with 2 rounds: the tick at that round's end
// leaves 1, it covers the hero's next action, and the following tick removes it. On an enemy, 1
// round covers the action still to come in the same round. A kind not listed gives nothing, and
// CalAddBuff() then ignores it.
std::optional<Duration> durationOf(int kind) {
  // clang-format off
  switch (kind) {
    case BUFF_SKIP_TURN: case BUFF_SKILL_SEAL: case BUFF_SKIP_ACTION: case BUFF_ATK_DOWN:
    case BUFF_BINGDONG: case BUFF_WEAK: case BUFF_FIRE_WEAK:
      return Duration{2, 1};
    case BUFF_LEIPI: case BUFF_LUOSHI: case BUFF_STORED_20: case BUFF_KUANGBAO:
      return Duration{1, 1};
    case BUFF_SHIDUN: case BUFF_MUDUN: case BUFF_FUHUO: case BUFF_STORED_21: case BUFF_STORED_23:
      return Duration{CBuff::kPermanent, CBuff::kPermanent};
    case BUFF_MOGU:                     return Duration{4, 4};
    case BUFF_DEF_DOWN:                 return Duration{6, 5};
    case BUFF_PROC_DOWN:                return Duration{4, 3};
    case BUFF_DRAIN: case BUFF_TIANLEI: return Duration{3, 3};
    case BUFF_WUDI:                     return Duration{3, 4};
    case BUFF_REXUE:                    return Duration{5, 6};
    default:                            return std::nullopt;
  }
  // clang-format on
}

// The order is a priority: announce() takes the first kind here that is new on the target.
constexpr int kAnnouncedKinds[] = {BUFF_SKIP_TURN, BUFF_SKILL_SEAL,  BUFF_MOGU,      BUFF_LEIPI,     BUFF_LUOSHI,
                                   BUFF_DEF_DOWN,  BUFF_SKIP_ACTION, BUFF_PROC_DOWN, BUFF_ATK_DOWN,  BUFF_BINGDONG,
                                   BUFF_WEAK,      BUFF_DRAIN,       BUFF_TIANLEI,   BUFF_FIRE_WEAK, BUFF_STORED_20};

constexpr float kPoisonShare = 0.1f;
constexpr float kDrainShare = 0.04f;
constexpr float kRevivalShare = 0.3f;
constexpr int kThrivesOnPoison = 5;  // a template id

// Makes one draw through readMax(). shownShare() works out the same amount without one.
float maxHealthShare(Battlefield& field, int slot, float share) {
  return static_cast<float>(field.readMax(slot, NPC_ATT_HP)) * share;
}

int unlessInvincible(Battlefield& field, int slot, int change) {
  return CheckBuff(field, slot, BUFF_WUDI) ? 0 : change;
}

float shownShare(const Battlefield& field, int slot, float share) {
  return static_cast<float>(field.unit(slot).GetMaxAtt(NPC_ATT_HP)) * share;
}

// With attack 100 the weight is 150. Against defence 50 that gives 22500 / 200 + 100 = 212.5;
// against defence 300 the second part is 0 and 22500 / 450 = 50 remains.
float rockDamage(const Battlefield& field, int attacker, int target) {
  const float weight = 1.5f * static_cast<float>(field.peek(attacker, NPC_ATT_ATTACK));
  const auto defence = static_cast<float>(field.peek(target, NPC_ATT_DEFENCE));
  return weight * weight / (defence + weight) + std::max(weight - defence, 0.0f);
}

// Worked out when the blow is shown, which each screen reaches at a moment of its own: so it draws nothing.
int carriedChange(const Battlefield& field, int attacker, int target, int kind) {
  switch (kind) {
    case BUFF_MOGU: return sat::toInt(-shownShare(field, target, kPoisonShare));
    case BUFF_LEIPI: return sat::mul(-2, field.peek(attacker, NPC_ATT_ATTACK));
    case BUFF_LUOSHI: return sat::toInt(-rockDamage(field, attacker, target));
    case BUFF_DRAIN: return sat::toInt(-shownShare(field, target, kDrainShare));
    default: return 0;
  }
}

// What one buff does to one unit at the end of a round.
class Tick {
 public:
  Tick(Battlefield& field, int slot, CBuff& buff) : mField(field), mSlot(slot), mBuff(buff) {}

  // The buff may be gone afterwards.
  void run() {
    // clang-format off
    switch (mBuff.mKind) {
      case BUFF_MOGU:    return poison();
      case BUFF_LEIPI:   return lightning();
      case BUFF_DRAIN:   return drain();
      case BUFF_TIANLEI: return thunder();
      case BUFF_WUDI: case BUFF_REXUE: return wearOff();
      case BUFF_DEF_DOWN: case BUFF_PROC_DOWN: case BUFF_ATK_DOWN: case BUFF_BINGDONG: case BUFF_WEAK:
      case BUFF_FIRE_WEAK: return countDown();
      default: return;
    }
    // clang-format on
  }

 private:
  void poison() {
    // Read before the branch, so the draw is made for either sort of unit.
    const float dose = maxHealthShare(mField, mSlot, kPoisonShare);
    if (mField.trait(mSlot, TMPL_ATT_ID) == kThrivesOnPoison) {
      // The stored level counts from 0. With 10000 maximum health the dose is 1000, and a stored
      // level of 3 heals about 1000 * 4 * 0.005 = 20.
      const auto level = static_cast<float>(sat::add(mField.peek(mSlot, NPC_ATT_OPEN_SKILL_LV), 1));
      // It does not raise the dead.
      changeHealth(mField.hasHealth(mSlot) ? sat::toInt(dose * level * 0.5f * 0.01f) : 0, true);
    } else {
      changeHealth(unlessInvincible(mField, mSlot, sat::toInt(-dose)), true);
    }
    // This comes last because it may erase the buff, and changeHealth() still reads its kind.
    countDown();
  }

  void lightning() {
    // The strike's harm is kept by the listener's effect, not by the buff. Under the default
    // listener there is none, so the buff goes without doing harm.
    const std::optional<int> stored = mField.listener().buffEffectChange(mSlot, BUFF_LEIPI);
    if (!stored) return remove();
    const int change = unlessInvincible(mField, mSlot, *stored);
    collectForThunder(mField, mSlot, change);
    // The end of the strike takes a buff away whose rounds have run out.
    mBuff.mRounds = std::max(mBuff.mRounds - 1, 0);
    // Keeps isAnimating() true while the effect shows, which stops Battle from moving the round
    // on.
    mBuff.mAnim = true;
    changeHealth(change, true);
  }

  void drain() {
    const int change = unlessInvincible(mField, mSlot, sat::toInt(-maxHealthShare(mField, mSlot, kDrainShare)));
    collectForThunder(mField, mSlot, change);
    CNpc& unit = mField.unit(mSlot);
    // Invincibility spares the health only: the special points are lost even when change is 0.
    unit.AddAtt(NPC_ATT_SP, sat::toInt(-kDrainShare * static_cast<float>(unit.GetMaxAtt(NPC_ATT_SP))));
    changeHealth(change, true);
    countDown();
  }

  void thunder() {
    // runsOut() must stand first, since it also takes the round off. The other way round, a
    // missing effect would stop the count.
    const bool strikes = runsOut() && mField.listener().buffEffectChange(mSlot, BUFF_TIANLEI);
    if (strikes) mBuff.mAnim = true;
    changeHealth(unlessInvincible(mField, mSlot, sat::neg(mBuff.mTotal)), strikes);
  }

  void wearOff() {
    if (!runsOut()) return;
    // The buff is marked, not erased, so GetBuff() still finds it when AlreadyCastBuff() asks.
    mBuff.mRounds = CBuff::kSpent;
    mField.listener().onBuffEnded(mSlot, mBuff.mKind);
  }

  void countDown() {
    if (runsOut()) remove();
  }

  // Takes a round off; true when this was the last.
  bool runsOut() {
    // A buff with 3 rounds gives false, false, then true, and is left at 1 for the caller to deal
    // with. A negative count gives false and is never changed.
    if (mBuff.mRounds <= 1) return mBuff.mRounds >= 0;
    --mBuff.mRounds;
    return false;
  }

  void changeHealth(int change, bool strikes) {
    mField.unit(mSlot).AddAtt(NPC_ATT_HP, change);
    mField.listener().onBuffTick(mSlot, mBuff.mKind, change, strikes);
  }

  void remove() { RemoveBuff(mField, mSlot, mBuff.mKind); }

  Battlefield& mField;
  int mSlot;
  CBuff& mBuff;
};

}  // namespace

void CalAddBuff(Battlefield& field, int from, int slot, int kind, int value) {
  const std::optional<Duration> duration = durationOf(kind);
  if (!duration) return;
  const bool fresh = !field.unit(slot).AddBuff(kind, from, isHero(slot) ? duration->onHero : duration->onEnemy, value);
  const bool blessing = Skills::isOneOf(kind, {BUFF_WUDI, BUFF_REXUE, BUFF_KUANGBAO});
  // The flag is set after AddBuff() because setAnimating() has to find the buff in the list. A
  // blessing that is merely renewed does not start its effect again.
  if (kind == BUFF_FUHUO || (blessing && fresh)) setAnimating(field, slot, kind, true);
  if (blessing) field.listener().onBlessed(slot, kind, fresh);
}

// Null also when the buff is held but has no rounds left. Do not keep the pointer across adding or
// removing a buff, which may move or erase what it points to.
CBuff* CheckBuff(Battlefield& field, int slot, int kind) {
  CBuff* buff = field.unit(slot).GetBuff(kind);
  return buff && (buff->mRounds == CBuff::kPermanent || buff->mRounds > 0) ? buff : nullptr;
}

bool AlreadyCastBuff(Battlefield& field, int slot, int kind) {
  const CBuff* buff = field.unit(slot).GetBuff(kind);
  return buff && buff->mRounds != 0 && buff->mRounds != CBuff::kPermanent;
}

bool CheckBuffInit(Battlefield& field, int slot, int kind) {
  CBuff* buff = CheckBuff(field, slot, kind);
  // Reading the mark clears it, so a second call for the same buff gives false.
  return buff && std::exchange(buff->mNew, false);
}

bool RemoveBuff(Battlefield& field, int slot, int kind, bool anyRounds) {
  const auto matches = [=](const CBuff& buff) { return buff.mKind == kind && (anyRounds || buff.mRounds == 0); };
  // The listener hears of an end only if something was really erased.
  if (std::erase_if(field.unit(slot).GetBuffList(), matches) == 0) return false;
  field.listener().onBuffEnded(slot, kind);
  return true;
}

void RemoveNpcAllBuff(Battlefield& field, int slot) {
  for (int kind = BUFF_SKIP_TURN; kind <= BUFF_STORED_23; ++kind) {
    // A unit's revival outlasts this. The loop relies on the two codes bounding the kinds, so one
    // outside them would stay.
    if (kind != BUFF_FUHUO) RemoveBuff(field, slot, kind);
  }
}

void collectForThunder(Battlefield& field, int slot, int change) {
  if (CBuff* thunder = CheckBuff(field, slot, BUFF_TIANLEI)) {
    // Adds the size of the change, whatever its sign: after -200 and -40 the total has grown by
    // 240.
    thunder->mTotal = sat::add(thunder->mTotal, std::max(change, sat::neg(change)));
  }
}

void CalClearBuff(Battlefield& field) {
  for (int slot : kAllSlots) {
    if (!field.has(slot)) continue;
    // Walks a copy, since a tick may erase from the real list. Each buff is looked up again by
    // kind, so one that has gone meanwhile is skipped.
    const std::vector<CBuff> held = field.unit(slot).GetBuffList();
    for (auto each = held.rbegin(); each != held.rend(); ++each) {
      if (CBuff* buff = field.unit(slot).GetBuff(each->mKind)) Tick(field, slot, *buff).run();
    }
  }
}

bool CalChuFaBuff(Battlefield& field) {
  bool added = false;
  for (int slot : kAllSlots) {
    if (!field.isLive(slot)) continue;
    // Every live unit costs a draw, even if it gets no buff. The screens must therefore agree on
    // who is alive, which is why Battle::endRound() waits until all blows are shown.
    const int kind = field.unit(slot).GetQiJingFront(&field.tables(), field.GetSvrRand());
    if (kind == BUFF_NONE) continue;
    CalAddBuff(field, kNoSlot, slot, kind, 1);
    added = true;
  }
  return added;
}

// A flag without an effect would never be cleared: a unit that is healed before it falls keeps its revival for later.
bool isAnimating(const Battlefield& field, int slot) {
  return field.has(slot) && std::ranges::any_of(field.unit(slot).GetBuffList(), [&](const CBuff& buff) {
           return buff.mAnim && field.listener().buffEffectChange(slot, buff.mKind);
         });
}

void setAnimating(Battlefield& field, int slot, int kind, bool on) {
  if (CBuff* buff = field.unit(slot).GetBuff(kind)) buff->mAnim = on;
}

std::optional<Announcement> announce(Battlefield& field, int attacker, int target) {
  for (int kind : kAnnouncedKinds) {
    // At most one buff is announced a call. Any others keep their mark and wait for the next one.
    if (!CheckBuffInit(field, target, kind)) continue;
    // A new rock has yet to do its harm; any other new effect replaces the one that was being waited for.
    setAnimating(field, target, kind, kind == BUFF_LUOSHI);
    const int from = field.unit(target).GetBuff(kind)->mFrom;
    // If the slot that the buff came from has no unit, the attacker's values are used.
    const int source = field.has(from) ? from : attacker;
    return Announcement{kind, unlessInvincible(field, target, carriedChange(field, source, target, kind))};
  }
  return std::nullopt;
}

// Comes with the revival's effect, when the screen gets there: it draws nothing.
int revive(Battlefield& field, int slot) {
  const float restored = shownShare(field, slot, kRevivalShare);
  const int shown = sat::toInt(restored - static_cast<float>(field.peek(slot, NPC_ATT_HP)));
  field.unit(slot).AddAtt(NPC_ATT_HP, sat::toInt(restored));
  return shown;
}

}  // namespace velk::Buffs
