/*
 * Plays the arrival of summoned heroes on a stage. start() parses the list and attaches two
 * invisible copies of each hero, a glow and a body; then one scene animation, replayed per hero,
 * drives the rest through its frame events. "armFireHit" reveals the hero at mCurrent and
 * "armFireEnd" steps to the next. Each revealed hero also leaves a portrait, and a click on it
 * brings that hero back to the stage.
 */
#include "hub/heroes/SummonReveal.h"

#include <algorithm>

#include "core/CUserData.h"
#include "core/UnitLooks.h"
#include "hub/heroes/HeroViews.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/armature/Armature.h"

namespace velk {
namespace {

constexpr int kMostHeroes = 10;
constexpr int kFirstHeroTag = 100;
constexpr int kHeadsPerRow = 5;
constexpr float kFade = 0.1f;

Action appear() { return act::fadeTo(kFade, 255); }
Action vanish() { return act::fadeTo(kFade, 0); }

}  // namespace

void SummonReveal::clear() {
  mArrivals.clear();
  mCurrent = 0;
  // Before the first start() there is no panel to empty.
  if (!mPanel) return;
  mPanel["paneHeads"].clearChildren();
  mPanel["paneHeroes"].clearNodes();
  mPanel["paneQingName"].visible(false);
}

void SummonReveal::start(const Ui& panel, const CUserData& user, std::string_view summoned) {
  // Set before clear(), so that the stage emptied is the one about to be used.
  mPanel = panel;
  clear();
  const Ui stage = mPanel["paneHeroes"];
  const Vec2 spot{stage.width() / 2, 0};
  for (const auto& [npc, grade] : GameTools::StrToIdCounts(summoned)) {
    if (std::ssize(mArrivals) == kMostHeroes) break;
    const int star = std::clamp(grade, 0, kLastStar);
    const auto addCopy = [&, model = npc](int tag, Blend blend) {
      const auto copy = stage.attach(CUserData::ReadArmatureNpc(model, star), tag, tag);
      copy->setSpeed(kArmatureSpeed).play(kStand).setBlend(blend).setOpacity(0).setPosition(spot);
      return copy;
    };
    // Two tags per hero, also used as z order: the third hero's body gets 104 and its glow 105,
    // which puts the glow in front.
    const int tag = kFirstHeroTag + 2 * static_cast<int>(mArrivals.size());
    mArrivals.push_back({npc, star, user.npcName(npc), addCopy(tag + 1, kBlendScreen), addCopy(tag, kBlendNormal)});
  }
  if (mArrivals.empty()) return;

  const auto scene = stage.attach(Armature::create("ani/aniQingShenScene"), 0, 0);
  // The callback holds this object's address, so the object has to outlive the scene.
  scene->onFrameEvent([this](Armature& self, const std::string& event) { onSceneEvent(self, event); });
  scene->play(0).setBlend(kBlendAdditive).setScale(2).setPosition(spot);
}

void SummonReveal::onSceneEvent(Armature& scene, const std::string& event) {
  if (event == "armFireHit") revealNext();
  // Three heroes make three runs of the scene. After the last one mCurrent stays put, so it
  // remains a valid index.
  if (event == "armFireEnd" && mCurrent + 1 < std::ssize(mArrivals)) {
    ++mCurrent;
    scene.play(0);
  }
}

void SummonReveal::revealNext() {
  const Arrival& arrival = mArrivals[mCurrent];
  // Has to precede the body's own action below, because spotlight stops the actions of all bodies,
  // this one's too.
  spotlight(arrival);
  const Action enter = act::sequence(act::delay(0.1f), appear());
  const bool isLast = mCurrent + 1 == std::ssize(mArrivals);
  // Each body fades out after its turn, except the last, which stays on stage.
  arrival.body.run(isLast ? enter : act::sequence(enter, act::delay(0.5f), vanish()));
  // Not part of the hero's own actions, which a tap on another portrait stops.
  callQingHeadFunc(mCurrent);
}

void SummonReveal::menuQingshenShowNpcAtt(const Arrival& arrival) const {
  spotlight(arrival);
  arrival.body.run(act::sequence(act::delay(0.1f), appear()));
}

void SummonReveal::spotlight(const Arrival& arrival) const {
  for (const Arrival& other : mArrivals) {
    other.glow.stopActions().run(vanish());
    other.body.stopActions().run(vanish());
  }
  arrival.glow.stopActions().run(act::sequence(appear(), act::delay(0.2f), vanish()));
  // Grade 0 shows one star, hence the + 1.
  const Ui ribbon = mPanel["paneQingName"].visible(true).showFirst("imgQingStar{}", kStarCount, arrival.star + 1);
  ribbon["labelQingName"].text(arrival.name);
  mPanel.play("Name");
}

void SummonReveal::callQingHeadFunc(int index) const {
  const Arrival& arrival = mArrivals[index];
  const Ui heads = mPanel["paneHeads"];
  const Ui head = heads.add(Ui::makeImage(portraitOf(arrival.npc))).name(fmt::format("imgHead{}", index));
  const float column = heads.width() / kHeadsPerRow;
  // Rows of five, growing downwards. With a column of 100 and portraits 80 high, index 7 lands at
  // x 250, y -120.
  head.position(column * (static_cast<float>(index % kHeadsPerRow) + 0.5f),
                -static_cast<float>(index / kHeadsPerRow) * (head.height() + 40));
  // The click keeps its own copy of the arrival, not a reference into mArrivals, which clear()
  // empties.
  head.touch(true).onClick([this, arrival] { menuQingshenShowNpcAtt(arrival); });

  const float bottom = -head.height() / 2;
  // Half the row's width to the left centres the marks: three marks of 20 start at -30.
  addStarMarks(head, arrival.star, {-starMarksWidth(arrival.star) / 2, bottom - Ui::pictureSize(kStarMark).height / 2});
  // Shrunk to the gap between two rows.
  const Ui name = head.add(Ui::makeLabel(arrival.name, 30), 10, 10).outline();
  name.size(column - 4, 22).anchor(0.5f, 1).position(0, bottom - 20);
  // Opacity cascades so that the marks and the name fade in together with the portrait.
  head.cascadeOpacity().opacity(0).run(act::sequence(act::delay(0.1f), act::fadeTo(0.5f, 255)));
}

}  // namespace velk
