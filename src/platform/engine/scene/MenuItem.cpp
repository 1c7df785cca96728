/*
 * Wraps a sprite in a touchable node and calls a function when the finger lifts on it. A touch
 * that begins inside is taken, and from then on the tint follows whether the finger is still over
 * the item.
 */
#include "platform/engine/scene/MenuItem.h"

namespace velk {
namespace {

constexpr int kMenuTouchPriority = -1000;
constexpr Color kPressedTint{200, 200, 200};

}  // namespace

std::shared_ptr<MenuItem> MenuItem::create(std::string_view path, std::function<void()> onTap) {
  auto item = std::make_shared<MenuItem>();
  item->mOnTap = std::move(onTap);
  item->mPicture = item->add(Sprite::create(path), -1);
  item->mPicture->setAnchor({0, 0});
  // The item takes the picture's size, which makes the touch area match what is seen, and passes
  // its opacity on so that fading the item fades the picture.
  item->setAnchor({0.5f, 0.5f}).setContentSize(item->mPicture->contentSize()).setCascadeOpacity(true);
  item->setTouchPriority(kMenuTouchPriority);
  item->setTouchEnabled(true);
  return item;
}

TouchClaim MenuItem::touchBegan(const Touch& touch) {
  if (!isShown() || !containsWorldPoint(touch.position)) return TouchClaim::Pass;
  showPressed(true);
  return TouchClaim::Take;
}

void MenuItem::touchContinued(const Touch& touch) {
  const bool inside = isShown() && containsWorldPoint(touch.position);
  // Sliding off removes the tint and sliding back restores it; any phase other than Moved clears
  // it.
  showPressed(inside && touch.phase == TouchPhase::Moved);
  // Comes last because the function may remove this item, and nothing here touches the item
  // afterwards.
  if (inside && touch.phase == TouchPhase::Ended && mOnTap) mOnTap();
}

void MenuItem::showPressed(bool pressed) {
  if (mPicture) mPicture->setColor(pressed ? kPressedTint : kWhite);
}

}  // namespace velk
