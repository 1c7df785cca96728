/*
 * Edits one piece of UTF-8 text while it holds the input focus. Typed text, a composition in
 * progress and the placeholder are kept apart, and `naturalSize` makes from them the text that
 * `draw` shows. Changes of text and focus therefore go through `refreshSize`.
 */
#include "platform/engine/ui/TextField.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "platform/base/Utf8.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/scene/Director.h"

namespace velk::widget {
namespace {

constexpr int kPlaceholderAlpha = 120;
constexpr float kCaretWidth = 2;
constexpr float kCaretPeriod = 1;

bool isContinuation(char byte) { return std::countl_one(static_cast<unsigned char>(byte)) == 1; }

bool isPrintable(char32_t code) { return code >= ' ' && code != 0x7f && code != kReplacementCharacter; }

void append(std::string& text, std::string_view more, int maxLength) {
  // Counts characters, not bytes: "é" takes two bytes and counts as one. A limit of zero or less
  // means none, and unprintable characters are dropped uncounted.
  auto length = std::ssize(text) - std::ranges::count_if(text, isContinuation);
  while (!more.empty() && (maxLength <= 0 || length < maxLength)) {
    const auto [code, bytes] = firstCharacter(more);
    if (isPrintable(code)) {
      text += more.substr(0, bytes);
      ++length;
    }
    more.remove_prefix(bytes);
  }
}

}  // namespace

TextField::TextField() {
  setTouchEnabled(true);
  mTyped.style.align = Align::Left;
}

void TextField::setText(std::string_view text) {
  std::string kept;
  append(kept, text, maxLength);
  mTyped.text = std::move(kept);
  refreshSize();
}

void TextField::setPlaceholder(std::string_view text) {
  mPlaceholder = text;
  refreshSize();
}

void TextField::setFocused(bool on) {
  if (on == mFocused) return;
  // Set before `Input` and the handler hear of it, so a nested call with the same value returns
  // above.
  mFocused = on;
  Input& input = Director::get().input();
  if (on) {
    input.setFocus(this, worldBounds());
  } else if (input.focus() == this) {
    // Another holder of the focus keeps it.
    input.setFocus(nullptr);
  }
  setUpdating(on);
  setComposition("");
  // A copy, since the handler may replace `focusHandler` while it runs.
  if (const auto handler = focusHandler) handler(on);
}

void TextField::insertText(std::string_view utf8) {
  append(mTyped.text, utf8, maxLength);
  // The finished text takes the composition's place.
  setComposition("");
}

void TextField::deleteBackward() {
  // Takes off one whole character: for "é", the continuation byte A9 goes first and then C3.
  std::string& text = mTyped.text;
  while (!text.empty() && isContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  setComposition("");
}

void TextField::setComposition(std::string_view utf8) {
  mComposition = utf8;
  mCaretAge = 0;
  refreshSize();
}

std::shared_ptr<Widget> TextField::cloneKind() const {
  auto copy = std::make_shared<TextField>();
  copy->mTyped = mTyped;
  copy->mPlaceholder = mPlaceholder;
  copy->maxLength = maxLength;
  return copy;
}

Size TextField::naturalSize() {
  mShown = mTyped;
  mShown.text += mComposition;
  if (mShown.text.empty() && !mFocused) {
    mShown.text = mPlaceholder;
    mShown.color.a = kPlaceholderAlpha;
  }
  mShown.layOut(givenSize());
  return mShown.size();
}

void TextField::update(float seconds) {
  mCaretAge = std::fmod(mCaretAge + seconds, kCaretPeriod);
  if (!isShown()) setFocused(false);
}

// Without a report: whoever listens may be going too.
void TextField::onExit() {
  Widget::onExit();
  auto handler = std::exchange(focusHandler, nullptr);
  setFocused(false);
  // Put back for when the field enters again.
  focusHandler = std::move(handler);
}

void TextField::draw(DrawList& list, const DrawState& state) const {
  Widget::draw(list, state);
  mShown.draw(list, localBounds(), state);
  // Lit for the first half of each second; `setComposition` resets the age, so the caret shows
  // right after typing.
  if (!mFocused || mCaretAge > kCaretPeriod / 2) return;
  const float x = mShown.placeIn(localBounds()).x + mShown.endPosition().x;
  const float height = mShown.style.fontSize * 1.1f;
  const Rect caret(x + 1, localBounds().center().y - height / 2, kCaretWidth, height);
  list.fill(caret, {state.transform, state.color * mTyped.color, state.paint});
}

}  // namespace velk::widget
