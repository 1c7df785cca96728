/*
 * Measures, draws and copies the simple widgets. A cloneKind makes a new widget and copies what
 * its kind adds. Captions are laid out while the natural size is worked out, so drawing just
 * places what is ready. How a widget looks in its present condition is settled in the DrawState
 * passed down: dimmed or grey when it is not bright, darker when a button is held.
 */
#include "platform/engine/ui/Kinds.h"

#include <algorithm>

#include "platform/engine/render/DrawList.h"

namespace velk::widget {
namespace {

constexpr Color kHeldShade{215, 215, 215};
// The share of a button's width that its title may take.
constexpr float kTitleRoom = 0.86f;

}  // namespace

std::shared_ptr<Widget> Panel::cloneKind() const {
  auto copy = std::make_shared<Panel>();
  copy->fill = fill;
  return copy;
}

void Panel::draw(DrawList& list, const DrawState& state) const {
  if (fill.a > 0) list.fill(localBounds(), {state.transform, state.color * fill, state.paint});
  Widget::draw(list, state);
}

std::shared_ptr<Widget> Button::cloneKind() const {
  auto copy = std::make_shared<Button>();
  copy->mTitle = mTitle;
  copy->dimmedPicture = dimmedPicture;
  return copy;
}

Size Button::naturalSize() {
  const float width = givenSize().width > 0 ? givenSize().width : skin().size().width;
  // Laid out even if the picture gives the size, since this is where the title shrinks to its
  // room: 172 for a button 200 wide. The height has no limit.
  mTitle.layOut({width * kTitleRoom, 0});
  return skin().texture ? skin().size() : mTitle.size();
}

void Button::draw(DrawList& list, const DrawState& state) const { drawFace(list, state, skin().texture.get(), {}); }

void Button::drawFace(DrawList& list, DrawState state, const Texture* face, std::optional<Color> titleColor) const {
  // Dimming wins over being held. The state is this method's own copy, and a change to it reaches
  // the title as well as the picture.
  if (!isBright() && dimmedPicture) {
    face = dimmedPicture.get();
  } else if (!isBright()) {
    state.paint.shader = Shader::Gray;
  } else if (isHeld()) {
    state.color = state.color * kHeldShade;
  }
  skin().draw(face, list, localBounds(), state);
  mTitle.draw(list, localBounds(), state, titleColor);
}

// The toggle handler is not carried over here.
std::shared_ptr<Widget> CheckBox::cloneKind() const {
  auto copy = std::make_shared<CheckBox>();
  copy->mTitle = mTitle;
  copy->dimmedPicture = dimmedPicture;
  copy->selected = selected;
  copy->selectedPicture = selectedPicture;
  copy->mark = mark;
  copy->selectedColor = selectedColor;
  return copy;
}

void CheckBox::tapped() {
  selected = !selected;
  // The handler is copied first, so that it may replace or clear toggleHandler while it runs. It
  // sees the new value, as the flag has already changed.
  if (const auto handler = toggleHandler) handler(selected);
}

void CheckBox::draw(DrawList& list, const DrawState& state) const {
  if (!selected) return Button::draw(list, state);
  drawFace(list, state, (selectedPicture ? selectedPicture : skin().texture).get(), selectedColor);
  mark.draw(list, localBounds(), dimmedUnlessBright(state));
}

std::shared_ptr<Widget> Label::cloneKind() const {
  auto copy = std::make_shared<Label>();
  copy->mCaption = mCaption;
  return copy;
}

Size Label::naturalSize() {
  mCaption.layOut(givenSize());
  return mCaption.size();
}

void Label::draw(DrawList& list, const DrawState& state) const {
  mCaption.draw(list, localBounds(), dimmedUnlessBright(state));
}

void Digits::setText(std::string_view text) {
  mText = text;
  refreshSize();
}

void Digits::setStrip(GlyphStrip strip) {
  mStrip = std::move(strip);
  refreshSize();
}

std::shared_ptr<Widget> Digits::cloneKind() const {
  auto copy = std::make_shared<Digits>();
  copy->mText = mText;
  copy->mStrip = mStrip;
  return copy;
}

// In a box of its own it is aligned by its anchor, and shrinks if it must.
void Digits::draw(DrawList& list, const DrawState& state) const {
  const Size whole = mStrip.measure(mText);
  // An empty text is 0 wide, and the scale below divides by the width.
  if (!mStrip.texture || Rect({}, whole).empty()) return;
  const float scale = std::min({1.f, contentSize().width / whole.width, contentSize().height / whole.height});
  DrawState fitted = dimmedUnlessBright(state);
  // The scale sits in the transform, so the origin below is in unscaled units. Digits 100 wide in
  // a box of 80 shrink to 0.8, and their anchor point stays at the local origin.
  fitted.transform = state.transform * Transform::of({}, 0, {scale, scale});
  mStrip.draw(list, fitted, mText, {-whole.width * anchor().x, -whole.height * anchor().y});
}

void LoadingBar::setPercent(int percent) { mPercent = std::clamp(percent, 0, 100); }

std::shared_ptr<Widget> LoadingBar::cloneKind() const {
  auto copy = std::make_shared<LoadingBar>();
  copy->mPercent = mPercent;
  return copy;
}

// A nine-slice keeps its rounded end as it shortens; a plain picture is cut off.
void LoadingBar::draw(DrawList& list, const DrawState& state) const {
  if (!skin().texture || mPercent == 0) return;
  const auto filledPart = [this](Rect whole) {
    whole.width = whole.width * static_cast<float>(mPercent) / 100;
    return whole;
  };
  const DrawState look = dimmedUnlessBright(state);
  if (skin().caps) return skin().draw(list, filledPart(localBounds()), look);
  // Picture and target are cut by the same share, so the visible part is not squeezed: at 25
  // percent a quarter of the picture covers a quarter of the box.
  list.quad(*skin().texture, filledPart(skin().texture->bounds()), filledPart(localBounds()), look);
}

}  // namespace velk::widget
