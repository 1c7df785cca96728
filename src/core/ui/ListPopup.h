// The framed list that slides into the middle of the screen, under a title plaque and with a close button.
#pragma once

#include <string_view>

#include "platform/engine/ui/Ui.h"

namespace velk {

// The caller adds the frame to a parent, places and wires the button, and fills the list.
struct ListPopup {
  ListPopup(Size size, std::string_view titlePicture);

  Ui frame;
  Ui close;
  Ui list;
};

}  // namespace velk
