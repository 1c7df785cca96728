// Every action and easing. Durations are in seconds and come first.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/actions/Action.h"
#include "platform/engine/scene/Geometry.h"

namespace velk {
class Node;
}

namespace velk::act {

// Relative moves add up with whatever else moves the node meanwhile.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
// Degrees, clockwise.
Action rotateBy(float seconds, float degrees);
// fadeTo starts from the node's opacity; fadeIn always runs from 0 to 255 and fadeOut from 255 to 0.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action delay(float seconds);
// Calls `apply` every frame with the progress from 0 to 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

Action call(std::function<void()> callback);
Action call(std::function<void(Node&)> callback);
Action place(Vec2 position);
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
  return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action together(Action first, More... more) {
  return together(std::vector<Action>{std::move(first), std::move(more)...});
}

Action easeIn(Action action, float rate = 2);
Action sineOut(Action action);
Action sineInOut(Action action);
Action backIn(Action action);
Action elasticOut(Action action, float period = 0.3f);

}  // namespace velk::act
