// Where the chat panel and the story screen forward their touches. No gesture is recognised from them.
#pragma once

#include "platform/base/SingLeton.h"
#include "platform/engine/input/Touch.h"

namespace velk {

class TouchManager : public SingLeton<TouchManager> {
 public:
  void onTouch(const Touch&) {}
};

}  // namespace velk
