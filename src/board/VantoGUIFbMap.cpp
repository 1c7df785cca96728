#include "board/VantoGUIFbMap.h"

namespace velk {

VantoGUIFbMap::VantoGUIFbMap(CUserData&) {}

}  // namespace velk
