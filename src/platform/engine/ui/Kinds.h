// The simple kinds of widget.
#pragma once

#include "platform/engine/text/Label.h"
#include "platform/engine/ui/Caption.h"
#include "platform/engine/ui/Widget.h"

namespace velk::widget {

// A container, with a flat colour and a picture as its background if it is given them.
class Panel : public Widget {
 public:
  Panel() { setAnchor({}); }

  Color fill = kBlack.withAlpha(0);

 protected:
  std::shared_ptr<Widget> cloneKind() const override;
  void draw(DrawList& list, const DrawState& state) const override;
};

class Image : public Widget {
 protected:
  std::shared_ptr<Widget> cloneKind() const override { return std::make_shared<Image>(); }
};

class Button : public Widget {
 public:
  Button() { setTouchEnabled(true); }

  Caption* caption() override { return &mTitle; }

  // Shown while not bright; without it the picture turns grey.
  std::shared_ptr<Texture> dimmedPicture;

 protected:
  std::shared_ptr<Widget> cloneKind() const override;
  Size naturalSize() override;
  void draw(DrawList& list, const DrawState& state) const override;
  void drawFace(DrawList& list, DrawState state, const Texture* face, std::optional<Color> titleColor) const;

  Caption mTitle;
};

class CheckBox : public Button {
 public:
  bool selected = false;
  // While selected: the first stands in for the picture, the second is drawn over it.
  std::shared_ptr<Texture> selectedPicture;
  Skin mark{.keepsShape = true};
  std::optional<Color> selectedColor;
  std::function<void(bool)> toggleHandler;

 protected:
  std::shared_ptr<Widget> cloneKind() const override;
  void tapped() override;
  void draw(DrawList& list, const DrawState& state) const override;
};

class Label : public Widget {
 public:
  Caption* caption() override { return &mCaption; }

 protected:
  std::shared_ptr<Widget> cloneKind() const override;
  Size naturalSize() override;
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  Caption mCaption;
};

// An atlas label: characters cut from a strip of equal cells.
class Digits : public Widget {
 public:
  const std::string& text() const { return mText; }
  void setText(std::string_view text);
  void setStrip(GlyphStrip strip);

 protected:
  std::shared_ptr<Widget> cloneKind() const override;
  Size naturalSize() override { return mStrip.measure(mText); }
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  std::string mText;
  GlyphStrip mStrip;
};

class LoadingBar : public Widget {
 public:
  int percent() const { return mPercent; }
  void setPercent(int percent);

 protected:
  std::shared_ptr<Widget> cloneKind() const override;
  void draw(DrawList& list, const DrawState& state) const override;

 private:
  int mPercent = 100;
};

}  // namespace velk::widget
