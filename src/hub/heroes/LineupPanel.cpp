/*
 * Shows the party's places and turns taps and drags on them into "GetTeam" requests. The places
 * aren't changed locally: a request goes out, and RecvTeam rebuilds all of them from the reply.
 * mSlots remembers who stands where, which later decides the list that a tap opens and the ids
 * that are sent. The tutorial's lesson runs through the same path, with guide() moving the hand
 * after each reply.
 */
#include "hub/heroes/LineupPanel.h"

#include "core/Sounds.h"
#include "core/model/Saturate.h"
#include "hub/guide/HubTutorial.h"
#include "hub/heroes/HeroViews.h"
#include "hub/stronghold/StrongholdMap.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

// Sent as "p". The reply's "p" is compared with kPutHero to tell whether a hero has just arrived.
enum TeamOp : int { kLook = 0, kPutHero = 10, kMoveHero = 20 };

constexpr int kPageCount = 3;
constexpr int kFirstLockedSlot = 3;
constexpr int kLeaderTag = 1;
constexpr int kFirstVoiceRow = 2;
constexpr std::string_view kPedestal = "ui/uiTeam/ui_176.png";

}  // namespace

void LineupPanel::menuTeamCallback() {
  if (!load()) return;
  CUserData::SetHandOff(bar().ui()["btnTeam"]);
  mWorld.SetWorldTouchEnable(false);
  // Remembered on opening, because isInLesson() turns false once the lesson's hero is placed, and
  // guide() must then still point at the close button.
  mTeaching = isInLesson();
  EnterTeamMenu();
  send({{"p", int{kLook}}});
}

void LineupPanel::EnterTeamMenu() {
  mUi["paneTeamClose"].touch(true).onTap([this] { menuTeamCloseCallback(); });
  for (int page = 0; page < kPageCount; ++page) {
    mUi("cbTeam{}", page).active(page == 0).onToggle([this, page](bool) { menuTeamIndexCallback(page); });
  }
  SetTeamPage(0);
  // The places before kFirstLockedSlot have no lock to show or hide, so the loop skips them.
  for (int slot = kFirstLockedSlot; slot < kPartySize; ++slot) {
    const bool open = user().GetTeamUnLock(slot);
    mUi("imgLock{}", slot).visible(!open);
    mUi("labelLock{}", slot).visible(!open);
    mUi("paneTeam{}", slot).touch(open);
    mUi("imgHeroBg{}", slot).shader(open ? Shader::Color : Shader::Gray);
  }
  mUi.play("In");
}

void LineupPanel::menuTeamIndexCallback(int page) {
  playClick();
  SetTeamPage(page);
}

void LineupPanel::SetTeamPage(int page) {
  const Ui highlight = mUi["paneBtnBg"];
  // The highlight moves by its own width per page: at a width of 100, page 2 puts it at x 244.
  highlight.x(44 + static_cast<float>(page) * highlight.width());
  mUi.selectOnly("cbTeam{}", kPageCount, page);
}

void LineupPanel::menuTeamCloseCallback() {
  // Party changes saved while the panel was open are passed to the map here.
  mWorld.map().InitTeam(user().GetRoleData());
  Audio::stopAllEffects();
  playClick();
  // Undoes the pause that greet() makes for a hero's voice.
  Audio::resumeMusic();
  // Only the refresh starts the next lesson.
  close(user().GetTeachStep() == TEACH_STEP_HUB_QING ? Then::Refresh : Then::Remove);
}

void LineupPanel::send(NetEntries params) {
  request("GetTeam", server().sendGetTeamRequest(makeObject(params)), [this] { guide(); });
}

void LineupPanel::RecvTeam(const NetObjectPtr& reply) {
  if (alert().refused(reply)) return;
  // The role is saved first, since the unlocked places, the party and the leader read below come
  // from it. The places are emptied before heroes are shown, because showHero refuses an occupied
  // one.
  user().saveRoleOf(reply);
  readCandidates(reply);
  clearSlots();
  // The place whose new hero gets a greeting. Any reply other than to kPutHero gives -1, which
  // matches no place, so looking or moving stays silent.
  const int arrivedAt = reply->getInt("p") == kPutHero ? reply->getInt("p1") : -1;
  if (const CRole* party = user().hero()) {
    for (const CNpc& hero : party->mUnits) showHero(hero, false, arrivedAt);
  }
  // After the party's own heroes, so a lent hero can't take a place that one of them already
  // holds.
  if (const auto lent = user().lentHero()) showHero(*lent, true, arrivedAt);
  guide();
}

void LineupPanel::readCandidates(const NetObjectPtr& reply) {
  mHeroList.clear();
  for (const CNpc& hero : heroListOf(reply, user())) mHeroList.push_back({hero});
  mFbFriendList.clear();
  for (const NetObjectPtr& entry : GameTools::GetSfsObjects(reply, "FbFriend")) {
    mFbFriendList.push_back({{GameTools::GetSfsObject(entry, "LeadHero"), &user()},
                             GameTools::GetSfsString(entry, "Name"),
                             GameTools::GetSfsInt(entry, "Lv")});
  }
}

void LineupPanel::clearSlots() {
  mSlots = {};
  for (int slot = 0; slot < kPartySize; ++slot) {
    const bool open = user().GetTeamUnLock(slot);
    // The old leader flag goes by its tag, as it hangs on the pane and clearing the pedestal below
    // doesn't reach it.
    mUi("paneTeam{}", slot).removeChild(kLeaderTag).touch(open).onTouch([this, slot](const Touch& touch) {
      menuTeamPressOpenNpcList(slot, touch);
    });
    mUi("imgHeroBg{}", slot).picture(kPedestal).clearNodes().clearChildren();
    mUi("imgVacant{}", slot).visible(open);
  }
}

void LineupPanel::showHero(const CNpc& hero, bool isFriend, int arrivedAt) {
  const int slot = hero.GetAtt(NPC_ATT_POS);
  // Guards the array against a position outside the party, and leaves a place with the first hero
  // that claimed it.
  if (slot < 0 || slot >= kPartySize || mSlots[slot].heroId != kNobody) return;
  mSlots[slot] = {hero.GetAtt(NPC_ATT_HERO_ID), isFriend};
  const Ui pane = mUi("paneTeam{}", slot).touch(!isInLesson());
  // The last of the player's own heroes shown is the one at which guide() points.
  if (!isFriend) mLessonSlot = pane;
  if (mSlots[slot].heroId == user().roleInt("Leader")) {
    const Ui flag = pane.add(Ui::makeImage("img/ui_788.png"), kLeaderTag, kLeaderTag);
    flag.position(flag.width() / 2, pane.height() - flag.height() / 2);
  }
  mUi("imgVacant{}", slot).visible(false);
  const Ui pedestal = mUi("imgHeroBg{}", slot).picture(isFriend ? "img/ui_213.png" : kPedestal);
  standOnPedestal(pedestal, hero, user().GetWorldUiArmScale(), isFriend, pane.width());
  if (slot == arrivedAt) greet(hero, pedestal);
}

void LineupPanel::greet(const CNpc& hero, const Ui& pedestal) const {
  // The voice table is offset by kFirstVoiceRow: template id 7 reads row 9. The sum saturates
  // rather than overflowing.
  const int row = sat::add(hero.GetTemplate().GetAtt(TMPL_ATT_ID), kFirstVoiceRow);
  if (const std::string voice(user().mStrPath[row]["chn"].asString()); isSoundFile(voice)) {
    Audio::pauseMusic();
    playVoice(voice);
  }
  pedestal.attach(makeEffect("ani/yanwu3"), 1)->setScale(user().GetWorldUiArmScale());
  Audio::playEffect("sound/s49.mp3");
}

void LineupPanel::menuTeamPressOpenNpcList(int slot, const Touch& touch) {
  // Capturing by reference holds because followPlaceTouch runs its callbacks before it returns.
  const auto onDrop = [&] {
    if (!isInLesson()) drop(slot, touch.position);
  };
  followPlaceTouch(
      mUi("paneTeam{}", slot), touch, [&] { openPicker(slot); }, onDrop);
}

// Sends a move only when the finger was lifted over another unlocked place; elsewhere nothing is
// sent. Dragging from place 1 to place 4 sends p 20, p1 1, p2 4.
void LineupPanel::drop(int from, Vec2 point) {
  for (int to = 0; to < kPartySize; ++to) {
    if (to == from || !user().GetTeamUnLock(to) || !mUi("paneTeam{}", to).contains(point)) continue;
    return send({{"p", int{kMoveHero}}, {"p1", from}, {"p2", to}});
  }
}

void LineupPanel::openPicker(int slot) {
  // A place held by a friend's hero offers friends' heroes only. A vacant place has isFriend false
  // and offers the player's own.
  const bool isFriend = mSlots[slot].isFriend;
  const HeroPicker picker{.title = isFriend ? "img/ui_604.png" : "img/ui_605.png",
                          .emptyText = user().text(TEXT_EMPTY_LIST),
                          .onChosen = [this, slot](int heroId) { menuTeamNpcSelectedNpc(slot, heroId); },
                          .onClose =
                              [this] {
                                menuXiuxianJinjieCailiaoClose();
                                guide();
                              }};
  // Must come before the lesson's hand is placed, since the row "panePick0" is created by this
  // call.
  picker.show(mUi["paneEmpty"], isFriend ? mFbFriendList : mHeroList);
  if (!isInLesson()) return;
  CUserData::SetHandOff(mLessonSlot);
  pointAt(mUi.find("panePick0").z(1), Hand::Centred);
}

void LineupPanel::menuTeamNpcSelectedNpc(int slot, int heroId) {
  // Choosing the hero who already stands there sends nothing and leaves the list open.
  if (heroId == mSlots[slot].heroId) return;
  // p2 names the hero who leaves, or kNobody for a vacant place: putting hero 42 into vacant place
  // 3 sends p1 3, p2 -1, p3 42.
  send({{"p", int{kPutHero}}, {"p1", slot}, {"p2", mSlots[slot].heroId}, {"p3", heroId}});
  menuXiuxianJinjieCailiaoClose();
}

void LineupPanel::menuXiuxianJinjieCailiaoClose() { mUi["paneEmpty"].clearChildren().active(false); }

bool LineupPanel::isInLesson() const {
  return user().GetTeachStep() == TEACH_STEP_HUB_QING && user().roleInt("TeachTeam") == 0;
}

// The lesson has two stages: first the hero's place, then, once isInLesson() is false, the way out
// of the panel.
void LineupPanel::guide() const {
  if (isInLesson()) return pointAt(mLessonSlot, Hand::Centred);
  if (mTeaching) pointAt(mUi["paneTeamClose"], Hand::Plain);
}

}  // namespace velk
