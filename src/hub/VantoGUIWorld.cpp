#include "hub/VantoGUIWorld.h"

namespace velk {

VantoGUIWorld::VantoGUIWorld(CUserData&) {}

}  // namespace velk
