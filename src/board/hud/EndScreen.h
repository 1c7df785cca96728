// The screen that closes a board: stars, score and rewards, revealed one after another.
#pragma once

#include "platform/engine/ui/Ui.h"

namespace velk {

class BoardRun;

void showEndScreen(const Ui& group, const BoardRun& run, Ui::Callback onNext, Ui::Callback onQuit);

}  // namespace velk
