#include "entry/VantoGUIStory.h"

namespace velk {

VantoGUIStory::VantoGUIStory(CUserData&) {}

}  // namespace velk
