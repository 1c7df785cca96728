// A picture that can be tapped without a touch group around it.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/input/Touch.h"
#include "platform/engine/scene/Sprite.h"

namespace velk {

// Anchored at its centre. While shown, it is offered touches before the touch groups are.
class MenuItem : public TouchNode {
 public:
  static std::shared_ptr<MenuItem> create(std::string_view path, std::function<void()> onTap);

 protected:
  TouchClaim touchBegan(const Touch& touch) override;
  void touchContinued(const Touch& touch) override;

 private:
  void showPressed(bool pressed);

  Handle<Sprite> mPicture;
  std::function<void()> mOnTap;
};

}  // namespace velk
