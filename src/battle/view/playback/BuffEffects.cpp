/*
 * Keeps one record per slot and buff kind, holding the effect's armature and the amounts it will
 * need later. The show methods attach an armature to the unit's body and start a movement; from
 * then on the armature's frame events reach OnEffectAniEnd, which lands blows, switches movements
 * and ends the buff in the rules. Blows go through PlayActionHited, which can call back into this
 * class for ice, shields and new buffs. When an effect cannot be attached, the caller either skips
 * the picture or, for a revival, does the work at once.
 */
#include "battle/view/playback/BuffEffects.h"

#include <algorithm>

#include "battle/rules/Buffs.h"
#include "battle/view/FightScreen.h"
#include "battle/view/playback/Banners.h"
#include "battle/view/playback/HitReaction.h"
#include "platform/base/Log.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

// Adding the kind gives the effects of different buffs on one body different tags.
constexpr int kEffectTags = 26000;  // plus the kind
// This second armature has no record in mEffects, so remove() finds it by this tag.
constexpr int kAgeingOnsetTag = 27012;
constexpr int kRevivalZ = 300;

// The movements of effects that have more than one.
constexpr int kIdle = 0;
constexpr int kLasting = 1;  // old age, ice and frenzy, once they have set in
constexpr int kStrike = 1;   // lightning and thunder
constexpr int kGather = 2;   // lightning
constexpr int kShatter = 2;
constexpr int kRefreeze = 3;

// The effect of a buff that a blow brings. `lift` is a share of the body's height, in the body's own space.
struct Curse {
  int kind;
  int z;
  float lift = 0;
  const char* sound = nullptr;
  int movement = kIdle;
};

// A kind without a row still has its name shown by announce(), but gets no effect.
constexpr Curse kCurses[] = {
    {BUFF_SKIP_TURN, -10},
    {BUFF_SKILL_SEAL, 300},
    {BUFF_MOGU, 100, 0, "sound/sb52.mp3"},
    {BUFF_LEIPI, 200, 0, nullptr, kGather},
    {BUFF_LUOSHI, 500, 0, "sound/sb58.mp3"},
    {BUFF_DEF_DOWN, -5, 0.5f},
    {BUFF_SKIP_ACTION, 200, 1, "sound/sb59.mp3"},
    {BUFF_PROC_DOWN, -4, 1},
    {BUFF_ATK_DOWN, -6, 0, nullptr, kLasting},
    {BUFF_BINGDONG, 400},
    {BUFF_WEAK, 350},
    {BUFF_DRAIN, 1000, 1.2f},
    {BUFF_TIANLEI, 2000, 0.2f},
    {BUFF_FIRE_WEAK, 150},
};

int blessingZ(int kind) { return kind == BUFF_WUDI ? -3 : (kind == BUFF_REXUE ? -2 : 0); }

// Scales an effect to a height.
void fit(Armature& effect, float height) {
  // An effect of no height keeps its scale, which avoids a division by zero.
  if (effect.contentSize().height > 0) effect.setScale(height / effect.contentSize().height);
}

void playIce(Armature& ice, int movement) {
  Log::debug("####### BING DONG {} #########", movement);
  ice.play(movement);
  if (movement != kIdle) Audio::playEffect("sound/sb54.mp3");
}

// A child of the body inherits the body's scale, and the division cancels that. A content height
// of 200 at scale 0.5 gives 400, which shows as 200.
float overScale(const Armature& body) { return body.contentSize().height / body.scaleY(); }

}  // namespace

// Ice that is already on the unit is played again instead of being attached anew, so its record
// stays as it was. Other curses replace their old effect.
void BuffEffects::announce(int attacker, int target) {
  const auto buff = Buffs::announce(mScreen.field(), attacker, target);
  if (!buff) return;
  showName(target, buff->kind);
  if (Effect* ice = find(target, BUFF_BINGDONG); ice && buff->kind == BUFF_BINGDONG) {
    return playIce(*ice->armature, kRefreeze);
  }
  showCurse(target, buff->kind, buff->change);
}

void BuffEffects::showCurse(int slot, int kind, int change) {
  const Curse* curse = std::ranges::find(kCurses, kind, &Curse::kind);
  Armature* effect = curse == std::end(kCurses) ? nullptr : attach(slot, kind, curse->z, change);
  if (!effect) return;
  const UnitView& unit = mScreen.units[slot];
  // The lift is a share of this height: at 0.5, a content height of 200 puts the effect 100 up.
  const float height = kind == BUFF_SKIP_ACTION ? unit.height() : unit.body().contentSize().height;
  effect->play(curse->movement).setPosition(0, height * curse->lift);
  if (curse->sound) Audio::playEffect(curse->sound);
  if (kind == BUFF_BINGDONG) {
    fit(*effect, overScale(unit.body()));
    playIce(*effect, kIdle);
  }
  // Two armatures show this curse, and the "shuailaoinit" event of an effect moves it on to its
  // lasting movement. Both must go together, which remove() sees to.
  if (kind == BUFF_ATK_DOWN) {
    effect->setScale(2);
    unit.body()
        .add(mScreen.stage.createArmature("ani/aniSkillTx12"), curse->z, kAgeingOnsetTag)
        ->play(kIdle)
        .setScale(2);
  }
}

// The unit thaws when its ice has broken, and its next turn must not come before that on one screen and after it on
// another: the fight waits.
void BuffEffects::shatterIce(int slot) {
  Effect* ice = find(slot, BUFF_BINGDONG);
  // Both the picture and the buff must still be there. The buff itself is removed later, at the
  // "bingdongend" event.
  if (!ice || !Buffs::CheckBuff(mScreen.field(), slot, BUFF_BINGDONG)) return;
  playIce(*ice->armature, kShatter);
  Buffs::setAnimating(mScreen.field(), slot, BUFF_BINGDONG, true);
}

// The unit hides behind its shield until the effect ends.
void BuffEffects::showShield(int slot) {
  // Stone is asked for first, so it wins if both shields have just been raised.
  const bool stone = Buffs::CheckBuffInit(mScreen.field(), slot, BUFF_SHIDUN);
  if (!stone && !Buffs::CheckBuffInit(mScreen.field(), slot, BUFF_MUDUN)) return;
  const int kind = stone ? BUFF_SHIDUN : BUFF_MUDUN;
  showName(slot, kind);
  Armature* shield = attach(slot, kind, 0);
  if (!shield) return;
  Armature& body = mScreen.units[slot].body();
  // The body is hidden only after the shield has been attached, or a missing effect would leave
  // nothing to see. remove() sets the opacity back to 255.
  body.setOpacity(0);
  fit(shield->play(kIdle), stone ? overScale(body) : body.contentSize().height * 1.3f);
  if (stone) Audio::playEffect("sound/sb60.mp3");
}

// A blessing that is not fresh shows its name again, but its effect is not attached a second time.
void BuffEffects::showBlessing(int slot, int kind, bool fresh) {
  showName(slot, kind);
  if (kind == BUFF_WUDI) mScreen.units[slot].rally();
  Armature* effect = fresh ? attach(slot, kind, blessingZ(kind)) : nullptr;
  if (!effect) return;
  effect->play(kIdle);
  if (kind == BUFF_KUANGBAO) effect->setOpacity(0).run(act::fadeIn(1));
}

// With an effect, the unit is restored at "fuhuohit" and the buff goes at "fuhuoend". Without one
// no event would come, so both happen here and the revival is not lost.
void BuffEffects::showRevival(int slot) {
  showName(slot, BUFF_FUHUO);
  if (Armature* effect = attach(slot, BUFF_FUHUO, kRevivalZ)) {
    effect->play(kIdle);
    return;
  }
  restore(slot);
  Buffs::RemoveBuff(mScreen.field(), slot, BUFF_FUHUO);
}

// A change that no effect is there to show is shown quietly.
void BuffEffects::showTick(int slot, int kind, int change, bool strikes) {
  Effect* effect = strikes ? find(slot, kind) : nullptr;
  if (!effect) {
    if (change != 0) showBlow(slot, change, true);
    return;
  }
  // Stored before the movement starts, because the "leipiattack" event reads it when the bolt
  // lands.
  effect->tick = change;
  if (kind == BUFF_LEIPI || kind == BUFF_TIANLEI) {
    effect->armature->play(kStrike);
    Audio::playEffect(kind == BUFF_LEIPI ? "sound/sb57.mp3" : "sound/sb55_2.mp3");
  }
  // Lightning lands when its bolt does.
  if (kind != BUFF_LEIPI) showBlow(slot, change);
}

// An empty result means no effect, which a caller can tell from an effect whose change is 0.
std::optional<int> BuffEffects::carriedChange(int slot, int kind) const {
  const auto effect = mEffects[slot].find(kind);
  return effect == mEffects[slot].end() ? std::nullopt : std::optional(effect->second.change);
}

void BuffEffects::remove(int slot, int kind) {
  Effect* effect = find(slot, kind);
  if (!effect) return;
  // The record is erased after this, since `effect` points into it. Removing a kind that is not
  // shown does nothing.
  effect->armature.remove();
  mEffects[slot].erase(kind);
  Armature& body = mScreen.units[slot].body();
  if (kind == BUFF_ATK_DOWN) body.removeChild(kAgeingOnsetTag);
  if (kind == BUFF_SHIDUN || kind == BUFF_MUDUN) body.setOpacity(255);
}

void BuffEffects::forget(Side side) {
  for (int slot : slotsOf(side)) {
    for (auto& [kind, effect] : mEffects[slot]) effect.armature.remove();
    mEffects[slot].clear();
  }
}

// The pointer survives the insertion of other kinds, as map nodes do not move, but not the removal
// of its own.
BuffEffects::Effect* BuffEffects::find(int slot, int kind) {
  const auto effect = mEffects[slot].find(kind);
  return effect == mEffects[slot].end() ? nullptr : &effect->second;
}

// The folder follows from the kind: 12 reads "ani/aniSkillTx12".
Armature* BuffEffects::attach(int slot, int kind, int z, int change) {
  return attach(slot, kind, fmt::format("ani/aniSkillTx{}", kind), z, change);
}

Armature* BuffEffects::attach(int slot, int kind, const std::string& folder, int z, int change) {
  // A unit has at most one effect of a kind. The old one goes even if the new one turns out to
  // have no movements.
  remove(slot, kind);
  const auto armature = mScreen.stage.createArmature(folder);
  if (armature->movementCount() == 0) return nullptr;
  // The handler holds the slot and the kind, not the record, which may be replaced or erased
  // before an event fires. It also holds `this`, so this object must outlive the armature.
  armature->onFrameEvent(
      [this, slot, kind](Armature& self, const std::string& event) { OnEffectAniEnd(self, slot, kind, event); });
  mEffects[slot][kind] = {mScreen.units[slot].body().add(armature, z, kEffectTags + kind), change};
  return armature.get();
}

void BuffEffects::showName(int slot, int kind) {
  if (const CBuffInfo* buff = mScreen.user.buff(kind)) ShowSkillName(mScreen, slot, buff->mName);
}

void BuffEffects::OnEffectAniEnd(Armature& effect, int slot, int kind, const std::string& event) {
  Battlefield& field = mScreen.field();
  const Effect* record = find(slot, kind);
  // An event that comes after the record has been erased is ignored.
  if (!record) return;
  if (event == "leipiinitend") {
    effect.play(kIdle);
  } else if (event == "leipiattack") {
    showBlow(slot, record->tick);
    burnToAsh(slot);
  } else if (event == "leipiend") {
    effect.play(kIdle);
    Buffs::setAnimating(field, slot, kind, false);
    Buffs::RemoveBuff(field, slot, kind, false);
  } else if (event == "moguend") {
    releaseSpores(slot);
  } else if (event == "luoshihit") {
    // Here the health changes as the rock lands, by the amount recorded when the curse was shown.
    // The other blows in this handler only show a change. The ice is left whole.
    field.unit(slot).AddAtt(NPC_ATT_HP, record->change);
    PlayActionHited(
        mScreen,
        {.attacker = slot, .skill = kNoSkill, .effect = {slot, NPC_ATT_HP, record->change}, .breaksIce = false});
  } else if (event == "fuhuohit") {
    restore(slot);
  } else if (event == "shuailaoinit" || event == "bingdonginit") {
    effect.play(kLasting);
  } else if (event == "kuangbaoend") {
    Buffs::setAnimating(field, slot, kind, false);
    effect.play(kLasting);
  } else if (event == "wudiend" || event == "rexueend") {
    Buffs::setAnimating(field, slot, kind, false);
  } else if (event == "luoshiend" || event == "shidunend" || event == "mudunend" || event == "fuhuoend" ||
             event == "bingdongend" || event == "tianleiend") {
    Buffs::RemoveBuff(field, slot, kind);
  }
}

// The unit counts as its own attacker, so PlayActionHited announces no new buffs for it and plays
// no dodge.
void BuffEffects::showBlow(int slot, int change, bool quiet) {
  PlayActionHited(mScreen, {slot, kNoSkill, {slot, NPC_ATT_HP, change}, quiet});
}

// For a moment the ash stands in for the unit.
void BuffEffects::burnToAsh(int slot) {
  Armature& body = mScreen.units[slot].body();
  const auto ash = mScreen.stage.createArmature("ani/aniNpcTx1");
  // Without the ash the unit stays visible, because nothing would set its opacity back.
  if (ash->movementCount() == 0) return;
  fit(body.add(ash, 200, kEffectTags + BUFF_LEIPI)->play(kIdle), overScale(body) * 0.8f);
  // The ash has no record, so it handles its own end. It must reach its parent before it leaves
  // it.
  ash->onFrameEvent([](Armature& self, const std::string& event) {
    if (event != "flashend") return;
    self.parent()->setOpacity(255);
    self.removeFromParent();
  });
  body.setOpacity(0);
  Audio::playEffect("sound/sb50.mp3");
}

void BuffEffects::releaseSpores(int slot) {
  // The change is read before attach() runs, since attach() erases the record that holds it. The
  // spores then carry the same amount under the same kind. The caller has already made sure that
  // the record exists.
  if (Armature* spores = attach(slot, BUFF_MOGU, "ani/aniNpcTx7", 100, find(slot, BUFF_MOGU)->change)) {
    spores->play(kIdle).setPosition(0, mScreen.units[slot].height() / 2);
  }
  Audio::playEffect("sound/sb56.mp3");
}

void BuffEffects::restore(int slot) {
  // The rules revive the unit first and give the amount that the bar and the number then show.
  const int change = Buffs::revive(mScreen.field(), slot);
  mScreen.units[slot].rise();
  mScreen.bars.PlayActionHpBar(slot, change);
  PlayActionNumber(mScreen, {slot, NPC_ATT_HP, change}, false);
  Audio::playEffect("sound/sb53.mp3");
}

}  // namespace velk
