// Makes room for the on-screen keyboard.
#pragma once

#include "platform/engine/ui/Ui.h"

namespace velk {

class Layer;

// While the field has the focus it takes `maxLength` characters and the layout stands half a screen higher. Taking
// the focus away hides the keyboard; a touch on the layer that no widget takes does so.
void liftWhileTyping(Layer& layer, const Ui& layout, const Ui& field, int maxLength);

}  // namespace velk
