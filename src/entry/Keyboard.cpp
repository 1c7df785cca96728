#include "entry/Keyboard.h"

#include "core/TouchManager.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Layer.h"

namespace velk {

constexpr int kLiftAction = 22901;

void liftWhileTyping(Layer& layer, const Ui& layout, const Ui& field, int maxLength) {
  // A layout that is shown again may have left the scene while it was lifted.
  layout.stopAction(kLiftAction).position({});
  field.onFocus([=](bool typing) {
    if (typing) field.maxLength(maxLength);
    layout.stopAction(kLiftAction).run(act::moveTo(0.1f, {0, typing ? kDesignSize.height / 2 : 0}), kLiftAction);
  });
  layer.onTouch([field](const Touch& touch) {
    TouchManager::getSingleton().onTouch(touch);
    if (touch.phase == TouchPhase::Began) field.focused(false);
  });
  layer.setTouchEnabled(true);
}

}  // namespace velk
