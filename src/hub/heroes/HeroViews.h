// The ways of showing a hero that the hub's panels share.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/UnitLooks.h"
#include "core/model/CNpc.h"
#include "platform/engine/ui/Ui.h"

namespace velk {

class Armature;
class CUserData;

inline constexpr std::string_view kStarMark = "img/ui_178.png";

struct SkillSlot {
  TmplAtt skill;
  NpcAtt level;
  int opensAtStar;
};

inline constexpr std::array<SkillSlot, 3> kSkillSlots = {{
    {TMPL_ATT_SKILL1, NPC_ATT_SKILL1_LV, 0},
    {TMPL_ATT_OPEN_SKILL, NPC_ATT_OPEN_SKILL_LV, 1},
    {TMPL_ATT_SKILL2, NPC_ATT_SKILL2_LV, 3},
}};

// The units of a reply's "HeroList".
std::vector<CNpc> heroListOf(const NetObjectPtr& reply, const CUserData& user);

// From 0 to kLastStar, whatever the server sent.
int starOf(const CNpc& hero);

// Levels are stored from 0; the battle counts from 1, and so does what is shown.
int skillLevel(const CNpc& hero, const SkillSlot& slot);

// Empty for a skill that the table lacks. The description gives the skill's numbers now, the next
// level's text those of one level up.
std::string skillName(const CUserData& user, const CNpc& hero, const SkillSlot& slot);
std::string skillDescription(const CUserData& user, const CNpc& hero, const SkillSlot& slot);
std::string skillNextLevel(const CUserData& user, const CNpc& hero, const SkillSlot& slot);

// Standing, and answering the hub's frame events.
std::shared_ptr<Armature> makeHeroArmature(const CNpc& hero, int star, float scale);
// Plays once and removes itself.
std::shared_ptr<Armature> makeEffect(std::string_view folder);

// The marks of a star grade, in a row that starts at `left`.
void addStarMarks(const Ui& parent, int star, Vec2 left, int z = 0);
float starMarksWidth(int star);

// Portrait, name, level and stars on a list row whose middle line starts under the portrait at `start`; the name and
// the level keep left of `right`. Gives the name.
Ui addHeroSummary(const Ui& row, const CNpc& hero, Vec2 start, float right);

// A touch on a place of the party, which is dim while held: a tap, or a drag that ends somewhere else.
void followPlaceTouch(const Ui& place, const Touch& touch, const std::function<void()>& onTap,
                      const std::function<void()>& onDrop);

// Adds the cheering hero to a pedestal, with name, level and stars; the captions are at most `room` wide on screen.
void standOnPedestal(const Ui& pedestal, const CNpc& hero, float scale, bool isFriend, float room);

}  // namespace velk
