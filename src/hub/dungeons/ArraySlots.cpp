/*
 * Draws the heroes of the party array onto the panel's slot widgets. Each full redraw goes through
 * clear(), which resets all the slots, and then stand() for each hero to show, taken from the
 * user's role record and lent hero or from a team reply. No copy of the party is kept here, so a
 * caller redraws after a change. Slot numbers tie the parts together: they form the widget names,
 * serve as the heroes' stored positions and come back from slotAt() as drop targets.
 */
#include "hub/dungeons/ArraySlots.h"

#include <algorithm>
#include <cmath>

#include "hub/frame/Panel.h"
#include "hub/heroes/HeroViews.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/armature/Armature.h"

namespace velk {
namespace {

using namespace GameTools;

// A team's members stand in the back column.
constexpr int kFirstTeamSlot = 3;
// Slots 0 and 1, the two that the drag hint moves between.
constexpr int kLessonSlots = 2;
constexpr int kNameTag = 401;
constexpr int kOpenHandTag = 7788;
constexpr int kHoldingHandTag = 7789;

}  // namespace

Ui ArraySlots::touchArea(int slot) const { return ui()("paneHeroBg{}", slot); }

// Asks the user's unlock state and not the lock picture, because stand() hides the lock under a
// lent hero even where the slot is still closed to the player's own heroes.
int ArraySlots::slotAt(Vec2 point) const {
  for (int slot = 0; slot < kPartySize; ++slot) {
    if (user().GetTeamUnLock(slot) && touchArea(slot).contains(point)) return slot;
  }
  return -1;
}

// Must run before heroes are placed: it empties the holders and undoes the lent background and the
// hidden locks that stand() leaves behind.
void ArraySlots::clear() const {
  for (int slot = 0; slot < kPartySize; ++slot) {
    // A team uses only slots 3 and up, and those show no lock whatever the player has unlocked
    // himself.
    const bool used = !isTeamMode() || slot >= kFirstTeamSlot;
    const bool open = isTeamMode() || user().GetTeamUnLock(slot);
    ui()("paneHero{}", slot).clearNodes().visible(used).enabled(used).touch(false);
    ui()("imgHeroBg{}", slot).picture("ui/uiWorldFb/ui_176.png");
    ui().find(fmt::format("imgLock{}", slot)).visible(!open);
    touchArea(slot).active(true).touch(open && !isTeamMode() && (!isLesson() || slot < kLessonSlots));
    showStars(slot, 1);
  }
}

void ArraySlots::showParty() const {
  clear();
  if (const CRole* role = user().hero()) {
    for (const CNpc& hero : role->mUnits) stand(hero, hero.GetAtt(NPC_ATT_POS), hero.GetTemplate().GetName(), false);
  }
  if (const auto lent = user().lentHero()) stand(*lent, lent->GetAtt(NPC_ATT_POS), lent->GetTemplate().GetName(), true);
}

// "Player" has one number per place, negative for an empty one, while "PlayerArray" is read
// without gaps. With players 7, -1, 9, place 0 takes entry 0 to slot 3, place 1 is skipped, and
// place 2 takes entry 1 to slot 5.
void ArraySlots::showTeam(const NetObjectPtr& team) const {
  clear();
  const std::vector<int> players = StrToVector(GetSfsString(team, "Player"));
  int seated = 0;
  for (int place = 0; place < kPartySize - kFirstTeamSlot && place < std::ssize(players); ++place) {
    if (players[place] < 0) continue;
    const NetObjectPtr member = GetSfsObject(GetSfsArray(team, "PlayerArray"), seated++);
    for (const NetObjectPtr& entry : GetSfsObjects(member, "TeamArr")) {
      const CNpc hero(entry, &user());
      // Of a member's heroes only the one whose id is his "Leader" is drawn; if none matches, the
      // place stays empty.
      if (hero.GetAtt(NPC_ATT_HERO_ID) != member->getInt("Leader")) continue;
      stand(hero, kFirstTeamSlot + place, member->getString("Name"), false);
      break;
    }
  }
}

void ArraySlots::stand(const CNpc& hero, int slot, const std::string& name, bool lent) const {
  // A position outside the array means that the hero is not drawn.
  if (slot < 0 || slot >= kPartySize) return;
  if (lent) ui()("imgHeroBg{}", slot).picture("img/ui_213.png");
  // A lent hero may have a place that the player's own heroes cannot take yet.
  ui().find(fmt::format("imgLock{}", slot)).visible(false);

  const float scale = user().GetWorldUiArmScale();
  const Ui holder = ui()("paneHero{}", slot).clearNodes();
  const auto body = holder.attach(makeHeroArmature(hero, starOf(hero), scale));
  body->setSpeed(kArmatureSpeed).play(kCheer).setPosition(holder.width() / 2, 0);

  // A name keeps to its own place and to the panel, and the places are in screen points, like the letters.
  const Rect place = holder.worldBounds();
  const Rect panel = ui()["paneHeroes"].worldBounds();
  const float middle = place.x + place.width / 2;
  // The widest text centred on the place that crosses no edge. For a place from 10 to 110 in a
  // panel that starts at 20, the middle is 60 and the room is min(100, 2 * 40) = 80.
  const float room = std::min({place.width, 2 * (middle - panel.x), 2 * (panel.right() - middle)});
  const auto caption = [&](const std::string& text, float y) {
    // The label hangs on the scaled body, so its size and height are divided by the scale. At 0.5,
    // a y of -18 becomes -36 in the body's units.
    return Ui::makeLabel(text, 20)
        .outline()
        .fitWidth(room)
        .scale(1 / scale)
        .position(0, y / scale)
        .addTo(body, kNameTag, kNameTag);
  };
  caption(name, -18).name("labelHeroName");
  caption(fmt::format("Lv.{}", hero.GetAtt(NPC_ATT_LEVEL)), lent ? -48 : -46).name("labelHeroLv");
  showStars(slot, starOf(hero) + 1);
}

void ArraySlots::showStars(int slot, int count) const {
  const Ui strip = ui()("paneHeroStar{}", slot);
  // The strip is cut to a whole number of stars and shifted left by half its width: 3 stars of 20
  // give a width of 60 and an x of -30.
  const float width = static_cast<float>(count) * strip["imgStar0"].width();
  strip.size(width, strip.height()).x(-width / 2);
}

void ArraySlots::showDragHint() const {
  // Repeated calls would otherwise stack a second pair of hands.
  removeDragHint();
  const Vec2 up(0, std::trunc(touchArea(0).y() - touchArea(1).y()));
  const Vec2 down(0, -up.y);
  const auto addHand = [&](std::string_view picture, int tag, Action gesture) {
    touchArea(1).add(Ui::makeImage(picture), tag, tag).position(100, 50).opacity(0).run(act::forever(gesture));
  };
  using namespace act;
  // Both loops last 3.3 seconds and must stay equal, or the hands drift apart. The open hand
  // vanishes at 0.4, when the closed one appears and drags; it returns at 1.6 at the upper slot,
  // when the closed one is gone.
  addHand("img/ui_547.png", kOpenHandTag,
          sequence(fadeIn(0.3f), delay(0.1f), fadeOut(0), delay(1.2f), moveBy(0, up), fadeIn(0), delay(0.2f),
                   fadeOut(0.5f), moveBy(0, down), delay(1)));
  addHand("img/ui_548.png", kHoldingHandTag,
          sequence(delay(0.4f), fadeIn(0), delay(0.2f), moveBy(1, up), fadeOut(0), moveBy(1.7f, down)));
}

void ArraySlots::removeDragHint() const { touchArea(1).removeChild(kOpenHandTag).removeChild(kHoldingHandTag); }

}  // namespace velk
