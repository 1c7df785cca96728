#include "battle/view/VantoGUIFight.h"

namespace velk {

VantoGUIFight::VantoGUIFight(CUserData&) {}

}  // namespace velk
