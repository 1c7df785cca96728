// Routes the finger, the keys and typed text to the nodes that want them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/input/Touch.h"

namespace velk {

enum class Key { Back, Menu, Backspace, Enter };

// What typed text goes to. It gives the focus up by itself when it is destroyed.
class TextReceiver {
 public:
  virtual ~TextReceiver();

  virtual void insertText(std::string_view utf8) = 0;
  virtual void deleteBackward() = 0;
  // What the input method is composing and has not yet committed; empty when it is done.
  virtual void setComposition(std::string_view /*utf8*/) {}
  // Enter was pressed or the focus went elsewhere.
  virtual void focusLost() {}
};

class Input {
 public:
  // The nodes that a new touch is offered to, in order.
  static std::vector<Handle<TouchNode>> listeners();

  void touchDown(Vec2 point);
  void touchMove(Vec2 point);
  void touchUp(Vec2 point);
  void touchCancel();
  // Cancels the touch for the nodes under `ancestor` only, as a drag that starts around them does.
  void cancelTouchUnder(const Node& ancestor);

  void press(Key key);
  void type(std::string_view utf8);
  void compose(std::string_view utf8);

  // Null takes the focus away. The input method opens its list beside `screenArea`.
  void setFocus(TextReceiver* receiver, const Rect& screenArea = {});
  TextReceiver* focus() const { return mFocus; }
  const Rect& focusArea() const { return mFocusArea; }

 private:
  friend class TextReceiver;

  void continueTouch(TouchPhase phase, Vec2 point);

  Touch mTouch;
  std::vector<Handle<TouchNode>> mClaimants;
  TextReceiver* mFocus = nullptr;
  Rect mFocusArea;
};

}  // namespace velk
