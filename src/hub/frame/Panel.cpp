/*
 * Holds the life of a hub panel: load builds the widgets, enter also bars the world's touches and
 * plays the opening, and close or closeNow takes everything down through release. mUi tells
 * whether the panel is open, and it is emptied as soon as closing starts.
 */
#include "hub/frame/Panel.h"

#include <algorithm>
#include <utility>

#include "core/Sounds.h"
#include "platform/engine/actions/Actions.h"

namespace velk {

bool Panel::load() {
  if (isOpen()) return false;
  mUi = Ui::load(mLayout).addTo(mWorld.uiGroup()).touch(true);
  return isOpen();
}

bool Panel::enter(std::string_view closeButton) {
  if (!load()) return false;
  mWorld.SetWorldTouchEnable(false);
  mUi[closeButton].pressEffect().touch(true).onClick([this] { close(); });
  mUi.play("In");
  return true;
}

Ui Panel::release() {
  // onClose runs first because a subclass may still need the widgets, which mUi gives up below.
  onClose();
  mTimers.cancelAll();
  mWorld.SetWorldTouchEnable(true);
  return std::exchange(mUi, {});
}

void Panel::close(Then then, std::string_view animation) {
  if (!isOpen()) return;
  const Ui root = release();
  // The callback keeps its own root: mUi is empty by now and may hold a newly opened panel when
  // the animation ends.
  mWorld.transition(root, animation, [this, root, then] {
    root.remove();
    if (then == Then::Refresh) mWorld.EnterWorldUi();
  });
}

void Panel::closeNow() {
  if (isOpen()) release().remove();
}

void Panel::request(std::string command, bool sent, Callback undo) {
  mWorld.await(std::move(command), sent, [this, root = mUi, undo = std::move(undo)] {
    // If the panel was closed or opened anew since the request, undo would act on widgets that are
    // no longer its own.
    if (root != mUi) return;
    mUi.touch(true);
    if (undo) undo();
  });
}

void menuHidePane(const Ui& pane) {
  playClick();
  pane.remove();
}

void menuHideFatherPane(const Ui& button) { menuHidePane(button.parent()); }

float MoveChild(const Ui& list, float delay, float dx, bool remove, float duration) {
  const float height = std::max(list.height(), 1.f);
  const std::vector<Ui> rows = list.children();
  float topGap = height;
  // Delays are measured from the highest row. In a list 500 high with rows at 450 and 350, the gap
  // is 50, so the rows start after 0 and 100 / 500 / 5 = 0.04 seconds, plus the delay.
  for (const Ui& row : rows) topGap = std::min(topGap, std::max(height - row.y(), 0.f));

  float lastStart = 0;
  for (const Ui& row : rows) {
    const float start = std::max((height - row.y() - topGap) / height / 5 + delay, 0.f);
    const Action slide = act::sequence(act::delay(start), act::moveBy(duration, {dx, 0}));
    row.run(remove ? act::sequence(slide, act::removeSelf()) : slide);
    lastStart = std::max(lastStart, start);
  }
  // The time until the last row has arrived; an empty list gives just the duration.
  return lastStart + duration;
}

}  // namespace velk
