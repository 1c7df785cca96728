#include "entry/VantoGUITeachFight.h"

namespace velk {

VantoGUITeachFight::VantoGUITeachFight(CUserData&) {}

}  // namespace velk
