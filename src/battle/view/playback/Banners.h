// The ribbon over a unit that names a skill or a buff.
#pragma once

#include <string_view>

namespace velk {

class FightScreen;

void ShowSkillName(FightScreen& screen, int slot, int skill);
void ShowSkillName(FightScreen& screen, int slot, std::string_view text);

}  // namespace velk
