// The die on the Go panel. It bounces round the screen while the panel is held, and lands on the server's face.
#pragma once

#include <functional>

#include "platform/engine/ui/Ui.h"

namespace velk {

// Where a thrown die, or a chosen number, comes to rest for the player to read.
inline constexpr Vec2 kDieLanding{kDesignSize.width / 2, kDesignSize.height / 4};

class Die {
 public:
  // `face` is asked when the die has landed. `onThrown` is called as it starts to come down.
  Die(std::function<int()> face, std::function<void()> onThrown);

  // Takes over the die of a new HUD.
  void attach(const Ui& hud);

  void PressBtnGo();
  bool isRolling() const { return mRolling; }
  // It comes down from its next bounce at the bottom.
  void release() { mHeld = false; }
  void land();
  void cancel();

 private:
  void callShaiziPox(int phase);
  void callRemoveRollShai();
  void putBack();

  std::function<int()> mFace;
  std::function<void()> mOnThrown;
  Ui mImage;
  Vec2 mRest;
  bool mRolling = false;
  bool mHeld = false;
};

}  // namespace velk
