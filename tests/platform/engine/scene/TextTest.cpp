/*
 * Measures text without a screen where sizes and line counts are enough, and otherwise draws
 * labels on a stage and looks at the ink. inkOf finds the box around the drawn pixels, so
 * position, width and the mere presence of a glyph can be checked without stored pictures.
 */
#include <gmock/gmock.h>

#include "platform/engine/render/DrawList.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/text/Label.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

// The box around whatever is not black.
Rect inkOf(const Image& image) {
  Rect box;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rect pixel(x, y, 1, 1);
      // The threshold leaves out the faint edge of smoothed letters. The first lit pixel replaces
      // the empty box, and later ones widen it.
      if (colorAt(image, {x, y}).g > 64) box = box.empty() ? pixel : box.united(pixel);
    }
  }
  return box;
}

TEST(Text, BlanksStandInForHalfAndFullWidthCharacters) {
  const TextStyle style{.fontSize = 40, .font = "Microsoft YaHei"};
  // Two blanks are 20 wide at size 40, a quarter of the size each, while the ideographic blank
  // takes as much room as a character.
  EXPECT_EQ(Text("  ", style).size().width, 20);
  EXPECT_EQ(Text("\u3000", style).size(), Text("悟", style).size());
}

TEST(Text, WrapsAtBlanksAndBetweenIdeographs) {
  // Six ideographs of 20 fit into 125, so nine leave three for the second line. A full stop may
  // not begin a line and draws the character before it down. A word too long for a line is broken
  // between letters, and a newline at the end adds no line.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"", 1, ""},
      {"one\n", 1, "one"},
      {"one\n\ntwo", 3, "two"},
      {"the monkey king", 2, "king"},
      {"齐天大圣孙悟空来也", 2, "空来也"},
      {"齐天大圣孙悟。", 2, "悟。"},
      {"WWWWWWWWW", 2, "WW"},
  };
  for (const auto& [source, lines, lastLine] : cases) {
    const Text text(source, {.fontSize = 20, .area = {125, 0}});
    EXPECT_EQ(text.lineCount(), lines) << source;
    // The end position shows what the last line holds: it must match that text set alone.
    EXPECT_EQ(text.endPosition().x, Text(lastLine, {.fontSize = 20}).endPosition().x) << source;
  }
}

TEST(Text, InkLiesWhereTheBoxAndAlignmentSayAtAnyDensity) {
  Stage stage;
  TextStyle style{.fontSize = 40, .area = {200, 100}, .align = Align::Right, .valign = VAlign::Center};
  const auto label = stage.add(Label::create("国", style));
  label->setPosition(200, 200);
  const Rect plain = inkOf(stage.capture());
  // The box reaches from x = 100 to 300, so a character 40 wide at its right edge has its middle
  // at 300 - 20 = 280.
  EXPECT_LT((plain.center() - Vec2(280, 200)).length(), 3);
  EXPECT_NEAR(plain.height, 36, 4);
  // Twice the pixels must give the same place once halved, not merely a larger picture.
  EXPECT_LT((inkOf(stage.capture(kDesignSize * 2)).center() / 2 - plain.center()).length(), 1.5f);

  style.outline = 3;
  style.outlineColor = kWhite;
  label->setStyle(style);
  // An outline of 3 adds 3 on either side.
  EXPECT_NEAR(inkOf(stage.capture()).width, plain.width + 6, 1);
}

TEST(Text, TheAtlasStartsOverWhenItIsFull) {
  Stage stage;
  const auto label = stage.add(Label::create("国", 40));
  label->setPosition(300, 300);
  const Image before = stage.capture();
  // A hundred sizes of fourteen characters are 1400 large glyphs, meant to be more than the atlas
  // holds. Drawing into a list is enough to ask for them.
  for (int size = 150; size < 250; ++size) {
    DrawList list;
    label->setText("一丁七万丈三上下不与丐丑专且").setStyle({.fontSize = static_cast<float>(size), .area = {640, 0}});
    Director::get().draw(list);
  }
  label->setText("国").setStyle({.fontSize = 40});
  // The first glyph has to be made again, and the picture must match to the byte.
  EXPECT_TRUE(stage.step().capture().rgba == before.rgba);
}

TEST(Text, AnotherFaceDrawsWhatTheGamesOwnLacks) {
  Stage stage;
  const auto inkWidth = [&](const char* text) {
    auto label = stage.add(Label::create(text, 40));
    label->setPosition(100, 100);
    const float width = inkOf(stage.capture()).width;
    // Taken off so that the next capture holds nothing but its own text.
    label.remove();
    return width;
  };
  // A private-use character that fonts lack shows the width of the box drawn for a missing glyph.
  // A pictograph has to be clearly wider to count as drawn.
  const float box = inkWidth("\U0010FFFD");
  // Across the pictograph blocks: faces, animals, food, travel, and a few of the newer ones.
  for (const char* pictograph : {"😀", "🐒", "🍑", "🌋", "🚀", "🤔", "🦊"}) {
    EXPECT_GT(inkWidth(pictograph), box + 5) << pictograph;
  }
}

TEST(Text, EveryKindOfCharacterLeavesAMark) {
  Stage stage;
  // The byte \xff is not valid UTF-8 and must still show something.
  for (const char* text : {"j", "悟", "\xff", "😀"}) {
    auto label = stage.add(Label::create(text, 40));
    label->setPosition(100, 100);
    EXPECT_TRUE(label->worldBounds().contains(inkOf(stage.capture()).center())) << text;
    label.remove();
  }

  stage.add(ColorLayer::create({240, 228, 200}));
  float y = 1100;
  for (float size : {16.f, 20.f, 24.f, 32.f}) {
    for (float outline : {0.f, 2.f}) {
      const auto label =
          stage.add(Label::create("The Monkey King jumps 108,000 li (just once)! 齐天大圣孙悟空 ★ \xff 😀🐒",
                                  {.fontSize = size, .area = {600, 0}, .outline = outline}));
      // Anchored at its top left, so y is the upper edge, and the next label starts 10 below this
      // one's measured height.
      label->setColor(outline > 0 ? kWhite : Color(60, 30, 10)).setAnchor({0, 1}).setPosition(20, y);
      y -= label->contentSize().height + 10;
    }
  }
  stage.screenshot("text").screenshot("text-small", kDesignSize * 0.8f);
}

}  // namespace
}  // namespace velk
