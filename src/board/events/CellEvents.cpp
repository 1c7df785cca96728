/*
 * Plays what a cell does in two passes, each picked by the group of the event code. CallEventCg()
 * comes first and shows a picture, a loading screen or the digging; CallEvent() then clears that
 * panel and opens the box, takes the item or plays the effect on a hero. Each pass hands its
 * callback down to whatever ends last, and calls it at once when there is nothing to show. The
 * passes share mEventLayout, which holds one panel at a time, and the tint of the board.
 */
#include "board/events/CellEvents.h"

#include <algorithm>

#include "board/BoardCells.h"
#include "board/BoardParty.h"
#include "board/BoardRun.h"
#include "board/EventCodes.h"
#include "board/events/HeroEffects.h"
#include "core/ui/Tints.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/scene/Layer.h"

namespace velk {
namespace {

using enum EventGroup;

// Codes for which CallEvent() plays an animation. One that is missing here, and is no box, pickup
// or digging, ends at once.
constexpr int kHeroEffects[] = {EVENT_EFFECT_200, EVENT_EFFECT_202, EVENT_EFFECT_210,
                                EVENT_EFFECT_220, EVENT_EFFECT_241, EVENT_EFFECT_600,
                                EVENT_EFFECT_601, EVENT_EFFECT_602, EVENT_EFFECT_604};

// Movement numbers for Armature::play(): an effect object strikes once, then goes back to waiting.
enum EffectMovement : int { kWaiting = 0, kStriking = 1 };
constexpr int kTagStrike = 300;

}  // namespace

// The group handle is copied, while the other parts are kept by reference and must outlive this
// object.
CellEvents::CellEvents(Layer& board, const Ui& group, const BoardRun& run, const BoardMap& map, BoardCells& cells,
                       const BoardParty& party, const BoardCamera& camera, const BoardHud& hud)
    : mGroup(group),
      mRun(run),
      mMap(map),
      mCells(cells),
      mParty(party),
      mCamera(camera),
      mPickups(board, run, map, cells, party, hud),
      mBox(board, hud) {}

// Walks the layouts present at this moment. One added later keeps its own colour, which
// showPanel() relies on.
void CellEvents::SetBgColor(Color colour) const {
  for (const Ui& layout : mGroup.children()) layout.color(colour);
  mMap.tint(colour);
}

void CellEvents::CallEventCg(int cell, int code, Callback callCgEnd) {
  const EventGroup group = eventGroup(code);
  if (group == EVENT_DIG) {
    mPickups.startDigging(cell, std::move(callCgEnd));
  } else if (group == EVENT_MIAO) {
    // This group keeps the picture that the layout comes with.
    showPicture(std::move(callCgEnd));
  } else if (group == EVENT_EFFECT && code != EVENT_EFFECT_601) {
    showPicture(std::move(callCgEnd));
    // Must follow showPicture(), which has just put the new panel into mEventLayout.
    mEventLayout["imgFbEventCgCg"].picture("img/eventCg_{}.png", code);
    if (code == EVENT_EFFECT_200) Audio::playEffect("sound/e41.mp3");
  } else if (isFightEvent(code)) {
    showFightLoading(std::move(callCgEnd));
  } else {
    callCgEnd();
  }
}

Ui CellEvents::showPanel() {
  // Dim first, then load: the other way round, the new panel would be among the group's children
  // and go dark with the rest.
  SetBgColor(kDimmed);
  return mEventLayout = Ui::load("ui/uiFbEventCg_1/uiFbEventCg_1.json").addTo(mGroup);
}

// Pops the picture up, holds it and shrinks it away: 0.1 + 1 + 0.7 + 0.5 + 0.1 seconds, so the
// callback comes after 2.4 seconds unless a click brings it sooner. A click doesn't stop the
// sequence, so the callback has to bear a second call. The sequence takes its copy before the
// click handler moves the original away.
void CellEvents::showPicture(Callback callCgEnd) {
  const Ui panel = showPanel();
  panel["imgFbEventCgBg"].cascadeOpacity().opacity(0).scale(0.1f).run(
      act::sequence(act::fadeTo(0.1f, 255), act::elasticOut(act::scaleTo(1, 1)), act::delay(0.7f),
                    act::backIn(act::scaleTo(0.5f, 0.1f)), act::fadeTo(0.1f, 0), act::call(callCgEnd)));
  const auto menuPressEventCgCallback = std::move(callCgEnd);
  panel["paneFbEventCg"].touch(true).onClick(menuPressEventCgCallback);
}

void CellEvents::showFightLoading(Callback callCgEnd) {
  const Ui panel = showPanel();
  // The panel serves here as a dimmed backdrop, so its picture frame is hidden and the armature
  // goes in the middle. The callback comes after one second, however long the animation runs.
  panel["imgFbEventCgBg"].visible(false);
  const Ui screen = panel["paneAll"];
  screen.attach(Armature::create("ani/aniFightLoading"))->play(0).setPosition(screen.center());
  Audio::playEffect("sound/s47.mp3");
  panel.run(act::sequence(act::delay(1), act::call(std::move(callCgEnd))));
}

void CellEvents::CallEvent(int cell, int code, Callback onDone) {
  removePanel();
  const EventGroup group = eventGroup(code);
  if (group == EVENT_BOX) {
    openBox(cell, std::move(onDone));
  } else if (group == EVENT_PICKUP || group == EVENT_DIG) {
    // Has to come before takeItem(): it puts the found item on the cell, and takeItem() ends at
    // once on a cell without one.
    if (group == EVENT_DIG) mPickups.finishDigging(cell);
    mPickups.takeItem(cell, std::move(onDone));
  } else if (std::ranges::count(kHeroEffects, code) > 0) {
    playEffect(cell, code, std::move(onDone));
  } else {
    onDone();
  }
}

void CellEvents::openBox(int cell, Callback onDone) {
  mEventLayout = Ui::load("ui/uiFbEventBoxOpen/uiFbEventBoxOpen.json").addTo(mGroup);
  BoardCell& here = mCells[cell];
  // Reads the item's place before here.remove() clears the cell. Without an item the pane stays
  // where the layout has it.
  if (here.mCellItem) mEventLayout["paneUiFbEventBoxOpen1"].position(mMap.toScreen(here.mCellItem->position()));
  here.remove();
  mBox.open(mEventLayout, [this, onDone = std::move(onDone)] {
    removePanel();
    SetBgColor(kWhite);
    onDone();
  });
}

void CellEvents::playEffect(int cell, int code, Callback onDone) {
  // Comes before the checks, so the board is bright again even when there is no effect to play.
  SetBgColor(kWhite);
  const int target = mRun.effectTarget();
  const Handle<Armature> hero = mParty.GetPosHero(target);
  // Without the hero, the matching code or the object on the cell there is no animation to wait
  // for, so the turn must be let go here.
  if (!hero || mCells[cell].mCode != code || !mCells[cell].mCellObject) return onDone();
  mParty.fadeAllBut(target);

  const auto OnEventAniEnd = [this, hero, code, onDone = std::move(onDone)](Armature& effect,
                                                                            const std::string& event) {
    // The animation carries named frame events. "end" leaves the armature on the cell in its
    // waiting movement, "remove" takes it away, and others are ignored.
    if (event != "end" && event != "remove") return;
    // The mark appears when the strike is over. The hero is checked again because time has passed
    // since the animation began.
    if (hero) SetBuffAnimation(*hero, code, mRun.user());
    onDone();
    if (event == "end") effect.play(kWaiting);
    if (event == "remove") effect.removeFromParent();
    // Keep this last: it replaces the handler that is running, and the captures go with it. It
    // also keeps a later event from ending the turn twice.
    effect.onFrameEvent({});
  };
  startEffect(cell, code, *hero)->onFrameEvent(OnEventAniEnd);
}

// Gives the armature whose last frame ends the event.
Handle<Armature> CellEvents::startEffect(int cell, int code, Armature& hero) {
  // playEffect() has checked that the object exists. One code plays an extra armature on top of
  // it, one plays it on the hero, and the rest let the object itself strike while the camera moves
  // to the hero.
  const Handle<Armature> object = mCells[cell].mCellObject;
  if (code == EVENT_EFFECT_202) {
    const auto extra = object->add(Armature::create(fmt::format("ani/aniFbEvent{}_2", code)), 1, 1);
    // Half size on a dungeon board, full size in a raid.
    extra->play(0).setBlend(kBlendScreen).setScale(mRun.isRaid() ? 1 : 0.5f);
    return extra;
  }
  if (code == EVENT_EFFECT_601) {
    const auto extra = hero.add(Armature::create(fmt::format("ani/aniFbEvent{}", code)), hero.zOrder() + 2, kTagStrike);
    extra->play(kStriking).setBlend(kBlendScreen);
    Audio::playEffect("sound/e44.mp3");
    return extra;
  }
  object->play(kStriking);
  mCamera.setViewOffsetInDuration(hero.position(), 0.6f);
  return object;
}

}  // namespace velk
