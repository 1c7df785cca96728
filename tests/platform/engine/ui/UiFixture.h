// A stage with one touch group, and layouts that go from source text through the packer to the screen.
#pragma once

#include <gmock/gmock.h>

#include "packer/layouts/Layout.h"
#include "platform/base/Log.h"
#include "platform/engine/ui/TouchGroup.h"
#include "support/finger/Finger.h"
#include "support/stage/ScratchPack.h"

namespace velk {

class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    mPack.paint("img/white.png", {100, 40});
    mPack.paint("img/pair.png", {50, 40}, {{kRed, kBlue}});
  }

  // The packed text, or what is wrong.
  static packer::Result<std::string> pack(std::string_view source) {
    packer::Vocabulary vocabulary{.pictures = {"img/white.png", "img/pair.png"}};
    const Json document = Json::parseRelaxed(source);
    vocabulary.learn(document);
    const auto root = packer::expandLayout(document, vocabulary);
    return root ? packer::writeLayout(*root, vocabulary) : root.error();
  }

  // Shows a root with these kids and, in `more`, further keys.
  Ui show(std::string_view kids, std::string_view more = "") {
    const auto text = pack(fmt::format(R"({{"panel": "root", "kids": [{}], {}}})", kids, more));
    EXPECT_EQ(text.error().what, "");
    const std::string path = fmt::format("ui/test/test{}.json", mLayouts++);
    mPack.write(path, text ? *text : "");
    return Ui::load(path).addTo(mGroup);
  }

  // Notes each touch event of a widget as its name and b, m, e or c.
  void listen(const Ui& widget) {
    widget.onTouch([this, name = widget.name()](const Touch& touch) {
      const std::string event = name + ":" + "bmec"[static_cast<int>(touch.phase)] + " ";
      if (!mHeard.ends_with(event)) mHeard += event;
    });
  }
  std::string heard() { return std::exchange(mHeard, ""); }

  static constexpr Color kRed{255, 0, 0};
  static constexpr Color kBlue{0, 0, 255};
  static constexpr Vec2 kMiddle = kDesignSize.center();

  ScratchPack mPack;
  Stage mStage;
  Finger mFinger{mStage};
  Ui mGroup = mStage.add(TouchGroup::create());

 private:
  std::string mHeard;
  int mLayouts = 0;
};

}  // namespace velk
