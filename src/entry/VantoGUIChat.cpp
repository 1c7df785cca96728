#include "entry/VantoGUIChat.h"

namespace velk {

VantoGUIChat::VantoGUIChat() {}

}  // namespace velk
