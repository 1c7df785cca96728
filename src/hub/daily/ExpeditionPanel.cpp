/*
 * Tells a journey that the server decides event by event. The start reply fills the counters and
 * draws the party, then a timer asks for the next event, and each event's reply sets the timer
 * again until the journey ends. A fight is told by timed steps that all read mQuJingData, so they
 * have to finish before the next reply replaces it. The counters live only in their labels, which
 * the steps raise and lower as they tell the story.
 */
#include "hub/daily/ExpeditionPanel.h"

#include <algorithm>

#include "core/UnitLooks.h"
#include "core/model/Saturate.h"
#include "core/ui/Counts.h"
#include "hub/heroes/HeroViews.h"
#include "platform/base/Log.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/Sprite.h"

namespace velk {

using namespace GameTools;

namespace {

// Sent as "p" and read back from the reply, where it picks the handler.
enum Wish { kStart, kNextEvent };
// kMedicine is 4. An event number that is not listed here is passed over without a word.
enum Event { kFight = 1, kJourneyEnds = 3, kMedicine };
enum Result { kWon, kLost };

constexpr float kFirstEventDelay = 2;
// Must stay longer than the 11 seconds that a fight takes to tell, or the next event's data would
// arrive under its last steps.
constexpr float kEventPeriod = 15;
constexpr int kLogEntries = 21;
constexpr float kLogMargin = 30;
constexpr int kPartySpacing = 60;

}  // namespace

void ExpeditionPanel::menuQuJingCallback() {
  if (user().GetTeachStep() == TEACH_STEP_HUB_QING && user().roleInt("TeachQuJing") == 0) {
    CUserData::SetHandOff(bar().ui()["btnQuJing"]);
  }
  if (EnterQuJingMenu()) bar().slideOut([this] { callSendQuJingStartRequest(); });
}

bool ExpeditionPanel::EnterQuJingMenu() {
  if (!load()) return false;
  // Changed only once the layout has loaded, since onClose is what brings the hub's music back.
  Audio::playMusic("sound/fb0.mp3");
  mWorld.SetWorldTouchEnable(false);
  // Closing is held off until the start request has been answered or has failed.
  mUi["btnQuJingClose"].pressEffect().touch(false).enabled(false).onClick([this] { close(); });
  mLog = ScrollingLog(mUi["svUiQuJingText"], kLogEntries, kLogMargin);
  mUi.play("In", [this] { PlayQuJingAnimation(); });
  return true;
}

void ExpeditionPanel::onClose() { Audio::playMusic(kHubMusic); }

void ExpeditionPanel::callSendQuJingStartRequest() {
  // The last argument gives the close button back if the request fails, so the player is not shut
  // in.
  request("QuJing", server().sendQuJing(makeObject({{"p", int{kStart}}})),
          [this] { mUi["btnQuJingClose"].active(true); });
}

void ExpeditionPanel::callSendQuJingEventRequest() {
  request("QuJing", server().sendQuJing(makeObject({{"p", int{kNextEvent}}})));
}

void ExpeditionPanel::RecvQuJing(const NetObjectPtr& reply) {
  // Comes before the refusal check, so that a refused reply also leaves a way out.
  mUi["btnQuJingClose"].active(true);
  // A refusal does not end the story: the old data is kept and an event is asked for after the
  // usual wait.
  if (alert().refused(reply)) return askAgainAfter(kEventPeriod);
  user().saveRoleOf(reply);
  mQuJingData = GetSfsObject(reply, "Data");
  switch (GetSfsInt(reply, "p")) {
    case kStart: return setOut();
    case kNextEvent: return tellEvent();
  }
}

void ExpeditionPanel::setOut() {
  AddQuJingText(user().text(TEXT_TRAVEL_ON));
  mUi["labelQuJingTeam"].text(number("Team"));
  mUi["labelQuJingZhu"].text(number("Help"));
  mUi["labelQuJingMed"].text(number("Med"));
  askAgainAfter(kFirstEventDelay);
  drawParty();
}

void ExpeditionPanel::drawParty() {
  const Ui scene = mUi["paneUiQuJingScene"].clearNodes();
  const auto party = GetSfsObjects(mQuJingData, "TeamArr");
  // Places count from the middle of the scene: five heroes stand at -2 to 2, or -120 to 120 off
  // the centre, and four at -2 to 1. The signed size is needed for the negative start.
  for (auto place = -(std::ssize(party) / 2); const auto& entry : party) {
    const CNpc hero(entry, &user());
    const auto body = makeHeroArmature(hero, starOf(hero), 0.7f * user().GetWorldArmScale());
    body->setSpeed(1).play(kRun).setAnchor({0.5f, 0});
    body->setPosition({static_cast<float>(place++ * kPartySpacing) + scene.width() / 2, 0.15f * scene.height()});
    body->add(makeShadow());
    scene.attach(body, hero.GetAtt(NPC_ATT_POS));
  }
}

void ExpeditionPanel::tellEvent() {
  switch (number("Event")) {
    case kFight: return tellFight();
    case kMedicine: return tellMedicine();
    // The only event handled here that sets no new timer, which ends the asking.
    case kJourneyEnds: return AddQuJingText(user().text(TEXT_JOURNEY_OVER));
  }
}

void ExpeditionPanel::tellMedicine() {
  const int used = number("UseMed");
  // The amount used leaves the medicine counter and joins the team counter.
  spend("labelQuJingMed", used);
  addTo("labelQuJingTeam", used);
  AddQuJingText(user().text(TEXT_MEDICINE_USED, used));
  schedule("FightQuJingGoOn", 2, &ExpeditionPanel::FightQuJingGoOn);
  askAgainAfter(kEventPeriod);
}

// Delays are in seconds from the arrival of the reply, not from the step before. The order makes
// the story: arrival, enemy, hero, odds, result, help, reward.
void ExpeditionPanel::tellFight() {
  schedule("FightQuJingComeTo", 0, &ExpeditionPanel::FightQuJingComeTo);
  schedule("FightQuJingFightEnemyIn", 1, &ExpeditionPanel::FightQuJingFightEnemyIn);
  schedule("FightQuJingFightHeroIn", 3, &ExpeditionPanel::FightQuJingFightHeroIn);
  schedule("FightQuJingFightRate", 5, &ExpeditionPanel::FightQuJingFightRate);
  schedule("FightQuJingFightDead", 7, &ExpeditionPanel::FightQuJingFightDead);
  schedule("FightQuJingFightHelp", 8, &ExpeditionPanel::FightQuJingFightHelp);
  schedule("FightQuJingFightReward", 9, &ExpeditionPanel::FightQuJingFightReward);
  schedule("FightQuJingGoOn", 11, &ExpeditionPanel::FightQuJingGoOn);
  askAgainAfter(kEventPeriod);
}

void ExpeditionPanel::schedule(std::string name, float delay, Step step) {
  // The callback keeps its own copy of the name, as it runs after this call has returned.
  mTimers.after(name, delay, [this, name, step] {
    Log::debug("{}", name);
    (this->*step)();
  });
}

void ExpeditionPanel::askAgainAfter(float delay) {
  mTimers.after("callSendQuJingEventRequest", delay, [this] { callSendQuJingEventRequest(); });
}

void ExpeditionPanel::FightQuJingComeTo() {
  if (has({"EnemyId"})) AddQuJingText(user().text(TEXT_ARRIVE, countryText("chn")));
}

void ExpeditionPanel::FightQuJingFightEnemyIn() {
  if (!has({"EnemyId", "EnemyLv", "EnemyStar"})) return;
  AddQuJingText(
      user().text(TEXT_ENEMY_APPEARS, introduce(countryText("text"), number("EnemyStar"), number("EnemyLv"))));
}

void ExpeditionPanel::FightQuJingFightHeroIn() {
  if (!has({"HeroId", "NpcId", "TeamArr"})) return;
  // These stand if no member of the party matches "HeroId".
  int level = 1;
  int star = 0;
  for (const auto& entry : GetSfsObjects(mQuJingData, "TeamArr")) {
    const CNpc hero(entry, &user());
    // Members are matched by "HeroId", while the name in the log comes from "NpcId".
    if (hero.GetAtt(NPC_ATT_HERO_ID) != number("HeroId")) continue;
    level = hero.GetAtt(NPC_ATT_LEVEL);
    star = hero.GetAtt(NPC_ATT_STAR);
  }
  AddQuJingText(user().text(TEXT_HERO_STEPS_UP, introduce(user().npcName(number("NpcId")), star, level)));
}

void ExpeditionPanel::FightQuJingFightRate() {
  if (has({"Rate"})) AddQuJingText(user().text(TEXT_WIN_CHANCE, number("Rate")));
}

void ExpeditionPanel::FightQuJingFightDead() {
  // Any result other than kLost is told as a win.
  if (has({"Result"})) AddQuJingText(user().text(number("Result") == kLost ? TEXT_FIGHT_LOST : TEXT_FIGHT_WON));
}

void ExpeditionPanel::FightQuJingFightHelp() {
  if (!has({"Result", "Help", "HeroId"}) || number("Result") != kLost) return;
  // After a lost fight, zero help costs a team member and a negative value costs a helper instead.
  // A positive value changes nothing.
  if (const int help = number("Help"); help == 0) {
    AddQuJingText(user().text(TEXT_MEMBER_DOWN));
    spend("labelQuJingTeam", 1);
  } else if (help < 0) {
    AddQuJingText(user().text(TEXT_RESCUED, user().npcName(number("NpcId"))));
    spend("labelQuJingZhu", 1);
  }
}

void ExpeditionPanel::FightQuJingFightReward() {
  if (!has({"Result", "Reward"}) || number("Result") != kWon) return;
  for (const auto& [item, count] : StrToIdCounts(GetSfsString(mQuJingData, "Reward"))) {
    AddQuJingText(user().text(TEXT_ITEM_GAINED, user().itemName(item), std::to_string(count)));
    // Only these two items have a counter on the panel; other gains appear in the log alone.
    if (item == ITEM_TONGQIAN) addTo("labelQuJingTongqian", count);
    if (item == ITEM_TAOZI) addTo("labelQuJingTaozi", count);
  }
}

void ExpeditionPanel::FightQuJingGoOn() { AddQuJingText(user().text(TEXT_TRAVEL_ON)); }

bool ExpeditionPanel::has(std::initializer_list<std::string_view> keys) const {
  return std::ranges::all_of(keys, [this](std::string_view key) { return ContainsKey(mQuJingData, key); });
}

int ExpeditionPanel::number(std::string_view key) const { return GetSfsInt(mQuJingData, key); }

std::string ExpeditionPanel::countryText(std::string_view column) const {
  // Reads the row of "EnemyId", so callers check for that key first.
  return std::string(user().mStrCountry[number("EnemyId")][column].asString());
}

std::string ExpeditionPanel::introduce(std::string_view name, int star, int level) const {
  // The clamp keeps the row among the grade texts: a star of -1 gets the first grade, and one
  // above kLastStar the last.
  const std::string& grade = user().text(TEXT_GRADE_FIRST + std::clamp(star, 0, kLastStar));
  return fmt::format("{}{}{}{}", name, grade, level, user().text(TEXT_LEVEL_SUFFIX));
}

void ExpeditionPanel::addTo(std::string_view counter, int amount) {
  const Ui label = mUi[counter];
  // The label's own number is the running total, and the sum stops at the limits of int instead of
  // overflowing.
  label.text(sat::add(label.number(), amount));
}

void ExpeditionPanel::spend(std::string_view counter, int amount) {
  // With 5 on the label and an amount of 2, the label goes to 3 and the marker is given 2. The
  // saturating negation also covers the lowest int, which has no positive counterpart.
  addTo(counter, sat::neg(amount));
  const Ui label = mUi[counter];
  showChangeMarker(label, {20, -20}, label.width(), 20, amount);
}

}  // namespace velk
