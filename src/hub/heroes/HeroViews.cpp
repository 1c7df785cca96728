/*
 * Turns a CNpc's attributes and its template's into what panels draw: labels, star marks, skill
 * texts and animated bodies. The two skill texts go through skillText, which differs only in how
 * many levels it looks ahead. Summaries and pedestals take their grade from starOf before drawing
 * marks, so an odd value from the server can't produce a runaway row. Nothing is kept here between
 * calls; whatever is built hangs on the Ui that the caller passes in.
 */
#include "hub/heroes/HeroViews.h"

#include <algorithm>
#include <cmath>

#include "core/CUserData.h"
#include "core/Sounds.h"
#include "core/model/Saturate.h"
#include "core/ui/Tints.h"
#include "hub/VantoGUIWorld.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/audio/Audio.h"

namespace velk {
namespace {

constexpr int kCaptionZ = 401;
// The feet stand just behind the name.
constexpr Vec2 kFeetOnPedestal{0, 14};

}  // namespace

std::vector<CNpc> heroListOf(const NetObjectPtr& reply, const CUserData& user) {
  std::vector<CNpc> heroes;
  for (const NetObjectPtr& entry : GameTools::GetSfsObjects(reply, "HeroList")) heroes.emplace_back(entry, &user);
  return heroes;
}

int starOf(const CNpc& hero) { return std::clamp(hero.GetAtt(NPC_ATT_STAR), 0, kLastStar); }

std::string skillName(const CUserData& user, const CNpc& hero, const SkillSlot& slot) {
  const CSkill* skill = user.skill(hero.GetTemplate().GetAtt(slot.skill));
  return skill ? skill->GetName() : "";
}

// Saturating, so a stored level at the top of the int range stays there instead of overflowing. A
// stored 4 is shown as 5.
int skillLevel(const CNpc& hero, const SkillSlot& slot) { return sat::add(hero.GetAtt(slot.level), 1); }

namespace {

// Puts the skill's value for the wanted level into placeholder 0 of the text. With a stored level
// of 4, levelsUp 0 fills the description with the value of level 5, and levelsUp 1 fills the
// next-level text with that of level 6.
std::string skillText(const CUserData& user, const CNpc& hero, const SkillSlot& slot, int levelsUp) {
  const int id = hero.GetTemplate().GetAtt(slot.skill);
  const CSkill* skill = user.skill(id);
  if (!skill) return "";
  const float value = CUserData::GetSkillNum(id, sat::add(skillLevel(hero, slot), levelsUp));
  return GameTools::ChangeStrStr(levelsUp == 0 ? skill->GetDes() : skill->GetNext(), 0, value);
}

}  // namespace

std::string skillDescription(const CUserData& user, const CNpc& hero, const SkillSlot& slot) {
  return skillText(user, hero, slot, 0);
}

std::string skillNextLevel(const CUserData& user, const CNpc& hero, const SkillSlot& slot) {
  return skillText(user, hero, slot, 1);
}

std::shared_ptr<Armature> makeHeroArmature(const CNpc& hero, int star, float scale) {
  auto body = CUserData::ReadArmatureNpc(hero.GetTemplate().GetAtt(TMPL_ATT_ID), star);
  body->onFrameEvent(VantoGUIWorld::OnArmAniEnd).play(kStand).setScale(scale);
  return body;
}

std::shared_ptr<Armature> makeEffect(std::string_view folder) {
  auto effect = Armature::create(folder);
  effect->onFrameEvent(VantoGUIWorld::OnArmAniEnd).play(0);
  return effect;
}

void addStarMarks(const Ui& parent, int star, Vec2 left, int z) {
  // The bound is inclusive: grade 0 draws one mark and grade 3 draws four. starMarksWidth counts
  // the same way and must change together with this loop.
  for (int i = 0; i <= star; ++i) {
    const Ui mark = parent.add(Ui::makeImage(kStarMark), z, z).anchor(0, 0.5f);
    mark.position(left.x + static_cast<float>(i) * mark.width(), left.y);
  }
}

float starMarksWidth(int star) { return static_cast<float>(star + 1) * Ui::pictureSize(kStarMark).width; }

Ui addHeroSummary(const Ui& row, const CNpc& hero, Vec2 start, float right) {
  const Ui head = row.add(Ui::makeImage(portraitOf(hero.GetTemplate().GetAtt(TMPL_ATT_ID))));
  head.position(start + Vec2(0, 6));
  // The left end of the text lines. The floor keeps x whole when the portrait's width is odd: a
  // start of 50 and a width of 85 give 112, not 112.5.
  const Vec2 corner(std::floor(start.x + 20 + head.width() / 2), start.y + head.height() / 2);
  const auto addLine = [&](const std::string& text, float fontSize, float below) {
    const Ui line = row.add(Ui::makeLabel(text, fontSize, kBlack)).anchor(0, 1).atMost(right - corner.x);
    return line.position(corner - Vec2(0, below));
  };
  const Ui name = addLine(hero.GetTemplate().GetName(), 28, 0);
  addLine(fmt::format("Lv:{}", hero.GetAtt(NPC_ATT_LEVEL)), 24, 30);
  // 54 is the level line's offset of 30 plus its font size of 24. Half a mark is added because
  // marks are anchored at their vertical middle.
  addStarMarks(row, starOf(hero), corner - Vec2(0, 54 + Ui::pictureSize(kStarMark).height / 2));
  return name;
}

// Moves are ignored, so the place stays dim until the touch finishes. Ended counts as a tap;
// whatever phase is left counts as a drop.
void followPlaceTouch(const Ui& place, const Touch& touch, const std::function<void()>& onTap,
                      const std::function<void()>& onDrop) {
  if (touch.phase == TouchPhase::Moved) return;
  place.color(touch.phase == TouchPhase::Began ? kGreyedOut : kWhite);
  if (touch.phase == TouchPhase::Began) {
    Audio::playEffect("sound/btn-press.wav");
  } else if (touch.phase == TouchPhase::Ended) {
    playClick();
    onTap();
  } else {
    Audio::playEffect("sound/btn-release.wav");
    onDrop();
  }
}

void standOnPedestal(const Ui& pedestal, const CNpc& hero, float scale, bool isFriend, float room) {
  const int star = starOf(hero);
  pedestal.attach(makeHeroArmature(hero, star, scale))
      ->setSpeed(kArmatureSpeed)
      .play(kCheer)
      .setPosition(kFeetOnPedestal);
  const auto caption = [&](const std::string& text, int y) {
    const Ui line = pedestal.add(Ui::makeLabel(text, 20), kCaptionZ, kCaptionZ).outline();
    // The label inherits the pedestal's scale, so the screen width is divided by it: a room of 120
    // at scale 0.8 allows 150 units.
    return line.atMost(room / pedestal.scale().x).position(0, y);
  };
  caption(fmt::format("Lv.{}", hero.GetAtt(NPC_ATT_LEVEL)), isFriend ? -12 : -11).name("labelHeroLv");
  caption(hero.GetTemplate().GetName(), 6).name("labelHeroName");
  // Half a mark further left than centred: grade 3 with marks 20 wide starts at -50 and ends at
  // 30.
  addStarMarks(pedestal, star, {-(starMarksWidth(star) + starMarksWidth(0)) / 2, -35}, kCaptionZ);
}

}  // namespace velk
