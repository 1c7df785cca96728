// One line of text that the player types.
#pragma once

#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Caption.h"
#include "platform/engine/ui/Widget.h"

namespace velk::widget {

class TextField : public Widget, public TextReceiver {
 public:
  TextField();

  Caption* caption() override { return &mTyped; }
  // Cut to the maximum length, without control characters or bytes that are not UTF-8.
  void setText(std::string_view text);
  void setPlaceholder(std::string_view text);

  bool isFocused() const { return mFocused; }
  void setFocused(bool on);

  void insertText(std::string_view utf8) override;
  void deleteBackward() override;
  void setComposition(std::string_view utf8) override;
  void focusLost() override { setFocused(false); }

  // In characters; 0 for no limit. Text that is already there stays.
  int maxLength = 0;
  std::function<void(bool)> focusHandler;

 protected:
  std::shared_ptr<Widget> cloneKind() const override;
  Size naturalSize() override;
  void tapped() override { setFocused(true); }
  void update(float seconds) override;
  void onExit() override;
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  Caption mTyped;
  // What is drawn: the typed text with the input method's unfinished part, or the placeholder.
  Caption mShown;
  std::string mPlaceholder;
  std::string mComposition;
  float mCaretAge = 0;
  bool mFocused = false;
};

}  // namespace velk::widget
