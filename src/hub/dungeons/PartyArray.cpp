/*
 * Shows the party before a fight, lets the player rearrange it and starts the dungeon.
 * callFbArrayIn() stores the reply, sets up buttons and touches, fills the slots through
 * RefreshFbArray() and slides the parts in. Taps and drags become requests to the panel, whose
 * replies redraw the slots or the whole page. Leaving in any direction closes the story text and
 * slides the parts away first.
 */
#include "hub/dungeons/PartyArray.h"

#include "hub/dungeons/DungeonPanel.h"
#include "hub/guide/HubTutorial.h"
#include "hub/heroes/HeroViews.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

using namespace GameTools;

constexpr float kSlideSeconds = 0.2f;
// What the body's frame takes of its height.
constexpr float kBodyFrame = 64;
constexpr int kCallPauseSeconds = 59;
constexpr char kCallTimer[] = "CallManWaitSec";

// A part of the array: where it rests, in shares of the array's size, and the way to where it is out of sight.
struct SlidingPart {
  std::string_view name;
  Vec2 rest;
  Vec2 away;

  // For an array of 1000 by 600, the title's shares 0.72 and 0.88 give the point (720, 528).
  Vec2 restIn(const Ui& array) const { return {rest.x * array.width(), rest.y * array.height()}; }
};

constexpr SlidingPart kTitle{"imgArrayTitle", {0.72f, 0.88f}, {kDesignSize.width / 2, 0}};
// The title leaves to the right, the heroes to the left and the button downwards.
constexpr SlidingPart kSlidingParts[] = {
    kTitle, {"paneHeroes", {0, 0}, {-kDesignSize.width / 2, 0}}, {"btnEnterFb", {0.5f, 0.09f}, {0, -200}}};

}  // namespace

void PartyArray::callFbArrayIn(const NetObjectPtr& reply) {
  // Stored first, because showTeamButtons() reads it and the overload without a reply draws from
  // it again.
  mArrayReply = reply;
  showTitle(isTeamMode() ? "img/ui_922.png" : "img/ui_606.png");
  showBackButton([this] { menuFuBenBackToFriendCallback(); }).touch(!isLesson());
  const Ui body = ui()["paneUiWorldFbBody"];
  ui()["paneFbBtn0"].touch(false).size(ui()["paneFbBtn0"].width(), body.height() - kBodyFrame);
  ui()["paneFbBtnArray"].active(true);
  ui()["btnEnterFb"].active(true).pressEffect().onClick([this] { ConfirmEnterFb(); });
  ui()["btnCallMan"].active(false);
  for (const Ui& part : ui().all({"imgArrayTitle", "paneArrayHelp"})) part.visible(!isTeamMode());
  // Each slot gets a handler, but whether it takes touches is decided when RefreshFbArray()
  // redraws the slots; that also reopens what slideAway() closed.
  for (int slot = 0; slot < kPartySize; ++slot) {
    mSlots.touchArea(slot).onTouch([this, slot](const Touch& touch) { menuFuBenChangeNpcCallback(slot, touch); });
  }

  if (isTeamMode()) {
    showTeamButtons();
  } else if (isLesson()) {
    // In the lesson the way in stays closed at first, and the hint shows the drag; moveHero() then
    // points at this button.
    CUserData::SetHandOff(ui()["btnEnterFb"].touch(false));
    mSlots.showDragHint();
  }
  RefreshFbArray(reply);
  slideIn();
  if (!isTeamMode()) showStage();
}

void PartyArray::showTeamButtons() {
  mTeamDungeon = GetSfsInt(mArrayReply, "p1");
  const int leader = GetSfsInt(mArrayReply, "Leader");
  // Gives the panel the dungeon and leader it needs to report a later departure.
  mPanel.joinedTeam(mTeamDungeon, leader);
  const bool leads = leader == user().roleInt("Id");
  // Only the team's leader may call for members or start the fight.
  ui()["btnCallMan"].active(leads).pressEffect().onTap([this] { CallMan(); });
  ui()["btnEnterFb"].active(leads);
}

void PartyArray::showStage() const {
  // The row found in the stage table also indexes the story table, so both must list the stages in
  // the same order. Without a row, neither name nor story is shown.
  const int row = findStageRow(user().mStrFbSmall, user().GetNextFbIndex());
  if (row < 0) return;
  ui()["labelArrayTitle"].text(user().mStrFbSmall[row]["chn"].asString());
  const Size paper = ui()["paneArrayBg"].size();
  typeStory(user().mStrFbStory[row]["chn"].asString(),
            {.topLeft = kTitle.restIn(ui()["paneFbBtnArray"]) - Vec2(130, 20),
             .size = {paper.width - 50, paper.height - 30},
             .lines = 13,
             .fontSize = 24,
             .colour = kWhite,
             .delay = 0.7f});
}

// A story party is drawn from the user's data, not from the reply. For a team, the reply also
// brings the member count that ConfirmEnterFb() checks.
void PartyArray::RefreshFbArray(const NetObjectPtr& reply) {
  if (!isTeamMode()) return mSlots.showParty();
  mMemberCount = GetSfsArraySize(GetSfsArray(reply, "PlayerArray"));
  mSlots.showTeam(reply);
}

void PartyArray::slideIn() const {
  const Ui array = ui()["paneFbBtnArray"];
  for (const SlidingPart& part : kSlidingParts) {
    const Vec2 rest = part.restIn(array);
    // Stops a slide still running, which would otherwise pull the part elsewhere, and starts from
    // the hidden place.
    array[part.name].stopActions().position(rest + part.away).run(act::moveTo(kSlideSeconds, rest));
  }
}

void PartyArray::slideAway() const {
  const Ui array = ui()["paneFbBtnArray"];
  for (const SlidingPart& part : kSlidingParts) {
    array[part.name].stopActions().run(act::moveTo(kSlideSeconds, part.restIn(array) + part.away));
  }
  for (int slot = 0; slot < kPartySize; ++slot) mSlots.touchArea(slot).touch(false);
  array["btnEnterFb"].touch(false);
}

void PartyArray::menuFuBenChangeNpcCallback(int slot, const Touch& touch) {
  const auto onTap = [&] {
    if (!isLesson()) replaceHero(slot);
  };
  const auto onDrop = [&] {
    // A drop outside the open slots, or back on its own slot, changes nothing.
    if (const int target = mSlots.slotAt(touch.position); target >= 0 && target != slot) moveHero(slot, target);
  };
  followPlaceTouch(mSlots.touchArea(slot), touch, onTap, onDrop);
}

void PartyArray::replaceHero(int slot) {
  closeStory();
  slideAway();
  mPanel.turnAfter(kSlideSeconds, [this, slot] {
    // The lent hero can only be exchanged for another ally, so his slot leads to the ally list and
    // the others to the reserves.
    if (const auto lent = user().lentHero(); lent && lent->GetAtt(NPC_ATT_POS) == slot) {
      mPanel.SendGetFriendHeroList();
    } else {
      mPanel.SendGetNpcList(slot);
    }
  });
}

void PartyArray::moveHero(int from, int to) {
  // With this status the reply goes to RefreshFbArray(), which redraws the slots without sliding
  // the page in again.
  mPanel.ask(WORLD_STAT_WAIT_POS_SWAP, "ChangeTN", mPanel.server().sendChangeTeamNpcPos(from, to));
  if (isLesson()) {
    pointAt(ui()["btnEnterFb"], Hand::Mirrored);
    mSlots.removeDragHint();
  }
  mPanel.world().uiGroup().touch(false);
}

void PartyArray::menuFuBenBackToFriendCallback() {
  closeStory();
  slideAway();
  if (isTeamMode()) {
    ui()["paneFbBtnArray"].active(false);
    // No list is requested here; the server's push about the removed team does that. A story party
    // has no such push and asks by itself.
    mPanel.leaveTeam(LeavingFor::TeamList);
  } else {
    mPanel.turnAfter(kSlideSeconds, [this] { mPanel.SendGetFriendHeroList(); });
  }
}

void PartyArray::ConfirmEnterFb() {
  closeStory();
  VantoGUIWorld& world = mPanel.world();
  // Both checks come before anything slides away, so a refused player stays on the page. A team of
  // 1 is refused, a team of 2 passes.
  if (isTeamMode() && mMemberCount <= 1) return world.alert().ShowAlert(TEXT_TEAM_TOO_SMALL);
  if (user().roleInt("Hp") < healthCost()) return world.alert().ShowAlert(TEXT_HP_LOW, ALERT_BUY_HP);

  const Ui button = ui()["btnEnterFb"].enabled(false);
  CUserData::SetHandOff(button);
  slideAway();
  if (isTeamMode()) {
    const bool sent = mPanel.server().sendTeamFbFight(makeObject({{"p", 0}, {"p1", mTeamDungeon}}));
    // The callback gives the leader his button back and returns the parts to their places.
    mPanel.request("TeamFb", sent, [this, button] {
      button.active(true);
      slideIn();
    });
  } else {
    mPanel.server().sendEnterFbRequest(user().GetNextFbIndex());
    world.SetStat(WORLD_STAT_ENTER_FB);
  }
}

void PartyArray::CallMan() {
  const Ui pause = ui()["labelCallManWait"];
  // The label's number is itself the countdown, so a call is refused while it is above zero.
  if (pause.number() > 0) return;
  pause.text(kCallPauseSeconds).visible(true);
  mPanel.timers().every(kCallTimer, 1, [this] { CallManWaitSec(); });
  // Picks one of kCallMembersTexts wordings, which must stand in one unbroken block of text rows.
  const auto wording = static_cast<TextRow>(TEXT_CALL_MEMBERS_FIRST + GetRandNum(kCallMembersTexts));
  mPanel.server().sendMsg(user().text(wording, user().mStrFbTeam[mTeamDungeon]["chn"].asString()));
}

void PartyArray::CallManWaitSec() {
  const Ui pause = ui()["labelCallManWait"];
  // Counts 59, 58 and so on to 0 in as many ticks; the tick after that hides the label and ends
  // the timer.
  if (pause.number() > 0) {
    pause.text(pause.number() - 1);
  } else {
    pause.visible(false);
    mPanel.timers().cancel(kCallTimer);
  }
}

}  // namespace velk
