/*
 * The layer that the rest of the game holds for a fight. It creates a FightScreen in Init and
 * passes calls on to it; until then, queries answer with neutral values and commands do nothing. A
 * team fight enters through RecvTeamFb, which stores the random numbers and the auto flag before
 * calling Init. makeReport gathers the outcome into one object.
 */
#include "battle/view/VantoGUIFight.h"

#include "battle/view/FightScreen.h"
#include "core/Sounds.h"
#include "platform/engine/scene/Director.h"

namespace velk {

VantoGUIFight::VantoGUIFight(CUserData& userData) : mUserData(userData) { setDefaultVolumes(); }

// Defined here because destroying the unique_ptr needs the complete FightScreen type.
VantoGUIFight::~VantoGUIFight() = default;

void VantoGUIFight::Init(NetObjectPtr fightData, bool hubBackground) {
  // A second call is ignored, so a running fight is never replaced.
  if (mScreen) return;
  setTouchEnabled(false);
  mScreen = std::make_unique<FightScreen>(*this, mUserData);
  // The random source must be in place before open, which already draws from it for the music.
  mScreen->field().mRandom = mRandom;
  mScreen->open(FightDescription(std::move(fightData)), hubBackground, mForceAuto);
}

void VantoGUIFight::RecvTeamFb(const NetObjectPtr& reply) {
  // A missing reply, or one with a nonzero code or p, leaves the layer untouched.
  if (!reply || reply->intOr("code") != 0 || reply->intOr("p") != 0) return;
  // Both values are stored first because Init reads them while it opens the screen.
  mRandom.assign(GameTools::GetSfsIntArray(reply, "Rand"));
  mForceAuto = reply->intOr("ForceAuto") != 0;
  Init(reply->findObject("DATA_FIGHT"), true);
}

void VantoGUIFight::ReadDialog(int table) {
  if (mScreen) mScreen->tutorial.ReadDialog(table);
}

int VantoGUIFight::DoLogic() { return mScreen ? mScreen->step() : FIGHT_STAT_NEW; }

int VantoGUIFight::GetStat() const { return mScreen ? mScreen->battle.stat() : FIGHT_STAT_NEW; }

void VantoGUIFight::SetStat(int stat) {
  if (mScreen) mScreen->battle.SetStat(stat);
}

int VantoGUIFight::GetResult() const { return mScreen ? mScreen->battle.GetResult() : FIGHT_RESULT_NONE; }

void VantoGUIFight::ShowFightEnd(int result, bool okAtOnce) {
  if (mScreen) mScreen->result.ShowFightEnd(result, okAtOnce);
}

void VantoGUIFight::SetFightScore() {
  if (mScreen) mScreen->result.SetFightScore();
}

void VantoGUIFight::freeFightEnd() {
  if (mScreen) mScreen->result.freeFightEnd();
}

void VantoGUIFight::SetMongenRank(const NetObjectPtr& reply) {
  if (mScreen) mScreen->result.SetMongenRank(reply);
}

// Returned by value, so the caller holds a snapshot that does not follow the fight; before Init
// the counters are those of a fresh tally.
FightTally VantoGUIFight::tally() const { return mScreen ? mScreen->field().mTally : FightTally(); }

NetObjectPtr VantoGUIFight::GetFightObj() const {
  return mScreen ? mScreen->battle.description().data() : makeObject();
}

NetObjectPtr VantoGUIFight::GetNpcObj() { return mScreen ? mScreen->battle.GetNpcObj() : makeObject(); }

NetArrayPtr VantoGUIFight::GetUseItem() const { return mScreen ? mScreen->battle.items().GetUseItem() : makeArray(); }

NetObjectPtr VantoGUIFight::claimedDrops() const { return FightDescription(GetFightObj()).claimedDrops(); }

NetObjectPtr VantoGUIFight::makeReport() {
  // One copy of the counters serves all four numeric fields below, which keeps them consistent
  // with each other.
  const FightTally counters = tally();
  const NetObjectPtr report = makeObject({{"Result", GetResult()},
                                          {"Round", counters.mRound},
                                          {"HpRemain", counters.mHpRemain},
                                          {"AttackAll", counters.mAttackAll},
                                          {"HpAdd", counters.mHpAdd},
                                          {"HeroData", GetNpcObj()},
                                          {"FightUseItem", GetUseItem()}});
  // Drops are added only after a win; otherwise the key is absent, not empty.
  if (GetResult() == FIGHT_RESULT_WIN) report->put("fd", claimedDrops());
  return report;
}

// The fight may be taken away during a last blow's slow motion.
void VantoGUIFight::onExit() {
  Layer::onExit();
  Director::get().setTimeScale(1);
}

}  // namespace velk
