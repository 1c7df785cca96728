/*
 * Plays touches, keys and time against widgets on a stage and checks who hears what, how lists and
 * maps move, and what is drawn. listen() appends each event of a widget to one shared string, and
 * heard() returns and empties it, so each comparison covers the events since the last one. Finger
 * works on widgets by name and can tell what keeps a touch from them, while mStage takes plain
 * points.
 */
#include <gtest/gtest-spi.h>

#include "UiFixture.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/MapView.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/ui/ScrollView.h"

namespace velk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using WidgetTest = UiFixture;

// Widgets without a place are centred, so all three cover kMiddle: "under" lowest, then the pane,
// then "over" as the pane's kid.
constexpr const char* kStack = R"({"button": "under", "img": "white"},
  {"panel": "pane", "touch": true, "size": [300, 300], "kids": [{"button": "over", "img": "white"}]})";

// Twenty rows of 100 in a window of 300 leave 1700 to scroll: the inner node is at y -1700 when
// the top shows and at 0 when the bottom does.
constexpr const char* kList = R"({"list": "list", "size": [200, 300], "kids": [
  {"button": "row{i}", "img": "white", "size": [200, 100], "repeat": 20}]})";

// Dimming a button leaves its touch alone, and a pane with its own touch off still lets its kids
// have theirs. A hidden or disabled pane takes its kids out with it, so the touch falls through to
// "under".
TEST_F(WidgetTest, TheFlagsDecideWhoTakesATouch) {
  const struct {
    std::function<void(const Ui&)> change;
    const char* heard;
    const char* obstacle;
  } cases[] = {
      {[](const Ui&) {}, "over:b over:e ", ""},
      {[](const Ui& ui) { ui["over"].bright(false); }, "over:b over:e ", ""},
      {[](const Ui& ui) { ui["pane"].touch(false); }, "over:b over:e ", ""},
      {[](const Ui& ui) { ui["over"].touch(false); }, "pane:b pane:e ", "its touch is off"},
      {[](const Ui& ui) { ui["pane"].visible(false); }, "under:b under:e ", "\"root/pane\" is hidden"},
      {[](const Ui& ui) { ui["pane"].enabled(false); }, "under:b under:e ", "\"root/pane\" is disabled"},
      {[](const Ui& ui) { ui["under"].z(1); }, "under:b under:e ", "\"root/under\" takes the touch"},
      {[](const Ui& ui) { ui.parent().touch(false); }, "", "the touch of its group is off"},
  };
  for (const auto& test : cases) {
    const Ui ui = show(kStack);
    for (const Ui& widget : ui.all({"under", "pane", "over"})) listen(widget);
    test.change(ui);
    mStage.tap(kMiddle);
    EXPECT_EQ(heard(), test.heard);
    EXPECT_EQ(Finger::obstacle("over"), test.obstacle);
    // The next case shows the same stack in the same place, so this one must not stay beneath it.
    ui.remove();
  }
}

TEST_F(WidgetTest, ATouchEndsInsideIsCancelledOutsideAndOtherwiseGoesToTheLayers) {
  int layerTouches = 0;
  const auto layer = mStage.add(Layer::create());
  layer->setTouchEnabled(true);
  layer->onTouch([&](const Touch& touch) { layerTouches += touch.phase == TouchPhase::Began; });
  const Ui ui = show(R"({"button": "a", "img": "white"})");
  listen(ui["a"]);

  // The button is 100 by 40 and is held at its middle: 30 to the side is still inside its half
  // width of 50, but 30 up is past its half height of 20.
  mFinger.drag("a", {30, 0}).drag("a", {0, 30});
  EXPECT_EQ(heard(), "a:b a:m a:e a:b a:m a:c ");
  mStage.touchDown(kMiddle);
  // A touch that has begun stays with its button, which hears the end although its group was
  // switched off meanwhile, and the layer gets nothing.
  mGroup.touch(false);
  mStage.touchUp(kMiddle);
  EXPECT_EQ(heard(), "a:b a:e ");
  EXPECT_EQ(layerTouches, 0);

  mGroup.touch(true);
  mStage.tap({5, 5});
  EXPECT_EQ(layerTouches, 1);
}

TEST_F(WidgetTest, ALowerPriorityNumberComesFirstWhateverLiesOnTop) {
  listen(show(R"({"button": "hud", "img": "white"})")["hud"]);
  // The map's group is added above the other with 9, but its priority number 2 makes it come
  // second.
  listen(Ui::makeButton("img/white.png").name("map").position(kMiddle).addTo(mStage.add(TouchGroup::create(2), 9)));
  mStage.tap(kMiddle);
  EXPECT_EQ(heard(), "hud:b hud:e ");
  ASSERT_EQ(Finger::touchable().size(), 1u);
  // Finger fails the test when a widget can't be reached, so the failure itself is what is
  // expected here.
  EXPECT_NONFATAL_FAILURE(mFinger.tap("map"), "\"root/hud\" takes the touch");
}

TEST_F(WidgetTest, AHandlerMayReplaceItselfAndRemoveItsLayoutAndTheHandleThenDoesNothing) {
  const Ui ui = show(kStack);
  const Ui button = ui["over"];
  std::string said;
  // The captured word is read after the handler has been replaced and the layout removed, so the
  // running closure must outlive both. Forty characters are too many for the usual in-place string
  // buffer, so the word has heap memory that would be gone with the closure.
  button.onTap([&, word = std::string(40, 'x')] {
    button.onTap({});
    ui.remove();
    said = word;
  });
  mFinger.tap("over");
  EXPECT_EQ(said.size(), 40u);
  EXPECT_FALSE(button);
  // Each call on a dead handle returns a handle that takes the next one, and the text at the end
  // is empty.
  EXPECT_EQ(ui["over"].active(true).text(5).play("In").clone().text(), "");
}

TEST_F(WidgetTest, AMissingWidgetAWrongKindAndABadFileAreFaults) {
  const Ui ui = show(kStack);
  // find() may come back empty without a fault, which is why "nobody" is not among the faults
  // below, whereas the brackets report "ghost".
  EXPECT_FALSE(ui.find("nobody"));
  ui["ghost"].visible(true);
  ui["pane"].percent(5);
  // Written straight into the pack, so the loader and not the packer meets the kid that is no
  // object. Both bad loads still give a live handle.
  mPack.write("ui/bad.json", R"({"kind": "panel", "kids": [7]})");
  EXPECT_TRUE(Ui::load("ui/bad.json"));
  EXPECT_TRUE(Ui::load("ui/none.json"));
  EXPECT_THAT(Log::takeFaults(), testing::UnorderedElementsAre(HasSubstr("ghost"), HasSubstr("percent"),
                                                               HasSubstr("bad.json"), HasSubstr("none.json")));
}

TEST_F(WidgetTest, ACheckBoxFlipsThenReportsButNotWhenSetFromCode) {
  const Ui ui = show(R"({"check": "cb{i}", "img": "white", "repeat": 2, "step": [120, 0]})");
  std::vector<bool> reports;
  // Reports true only if the box is already selected when the handler runs, which shows that the
  // flip comes first.
  ui["cb0"].onToggle([&](bool on) { reports.push_back(on && ui["cb0"].selected()); });
  // Two taps report on and off. The drag leaves the box, so it is cancelled and flips nothing.
  mFinger.tap("cb0").tap("cb0").drag("cb0", {0, 200});
  ui.selectOnly("cb{}", 2, 0);
  EXPECT_THAT(reports, ElementsAre(true, false));
  EXPECT_TRUE(ui["cb0"].selected());
}

TEST_F(WidgetTest, ChildWidgetsAndAttachedNodesAreClearedApartAndClonesStandAlone) {
  const Ui ui = show(R"({"image": "card", "img": "white", "kids": [{"label": "name", "text": "Pigsy", "left": 0}]})");
  const Ui card = ui["card"];
  // The 7 is the tag by which child() finds the sprite later.
  const auto sprite = card.attach(Sprite::create("img/white.png"), 0, 7);
  EXPECT_EQ(sprite->worldPosition(), kMiddle);

  const Ui copy = card.cloneInto(ui, "copy");
  copy["name"].text("Sandy {}", 2);
  EXPECT_FALSE(copy.child(7));
  // The copy is centred like its card, so its left edge is at 320 - 50 = 270.
  EXPECT_EQ(copy["name"].worldBounds().x, 270);
  EXPECT_EQ(ui["name"].text(), "Pigsy");
  EXPECT_THAT(Finger::textsIn(ui), ElementsAre("Sandy 2"));

  // clearChildren() takes the label and leaves the sprite, and clearNodes() does the reverse.
  EXPECT_TRUE(card.clearChildren().child(7));
  EXPECT_FALSE(card.find("name"));
  EXPECT_TRUE(copy.clearNodes().find("name"));
  EXPECT_FALSE(card.clearNodes().child(7));
}

TEST_F(WidgetTest, ADragCancelsTheRowAndAFlingCoastsAndSpringsBack) {
  const Ui ui = show(kList);
  const Ui inner = ui["list"].inner();
  listen(ui["row1"]);
  EXPECT_EQ(inner.y(), -1700);

  // A drag of 8 is still a press and ends as one. At 200 the list takes over, cancels the row and
  // follows the finger from -1700 to about -1500.
  mFinger.drag("row1", {0, 8}).drag("row1", {0, 200});
  EXPECT_EQ(heard(), "row1:b row1:m row1:e row1:b row1:c ");
  EXPECT_NEAR(inner.y(), -1500, 15);

  mStage.touchDown(kMiddle);
  // The moves are spread over frames, 20 in each, so that the list has a speed to coast with after
  // the release.
  for (int i = 1; i <= 5; ++i) mStage.touchMove(kMiddle + Vec2(0, 20 * i)).step();
  const float released = inner.y();
  mStage.touchUp(kMiddle + Vec2(0, 100)).wait(3);
  EXPECT_GT(inner.y(), released + 150);

  ui["list"].scrollToBottom(0.5f);
  // The list is already at its end, so the drag pulls it beyond 0 and the next second brings it
  // back. Without bounce it doesn't leave 0 at all.
  mStage.wait(0.6f).drag(kMiddle, kMiddle + Vec2(0, 200));
  EXPECT_GT(inner.y(), 20);
  mStage.wait(1);
  EXPECT_EQ(inner.y(), 0);
  ui["list"].bounce(false);
  mStage.drag(kMiddle, kMiddle + Vec2(0, 200));
  EXPECT_EQ(inner.y(), 0);
}

TEST_F(WidgetTest, AClippedRowTakesNoTouchUntilScrolledToAndARefillKeepsThePlace) {
  const Ui ui = show(kList);
  listen(ui["row3"]);
  // The window shows rows 0 to 2, so the middle of row 3 lies just below it.
  mStage.tap(ui["row3"].worldPosition());
  EXPECT_EQ(heard(), "");

  mFinger.tap("list/row15");
  EXPECT_EQ(ui["list"].selectedIndex(), 15);
  const Vec2 place = ui["row15"].worldPosition();
  // Since the inner node's y is counted from the bottom, a new last row of 100 has to be made up
  // for by moving that node, or the visible rows would jump.
  ui["list"].add(ui["row0"].clone());
  EXPECT_NEAR(ui["row15"].worldPosition().y, place.y, 0.01);
  EXPECT_EQ(ui["list"].clearChildren().inner().y(), 0);
}

TEST_F(WidgetTest, AButtonFarOutOnAMapIsPannedToAndAPanCancelsItsPress) {
  const auto map = Node::create();
  // Larger than the screen both ways, so the tower at 1300, 1500 starts out of view and Finger has
  // to pan before it can tap.
  map->setContentSize({1400, 1600});
  mStage.add(MapView::create(kDesignSize, map));
  listen(Ui::makeButton("img/white.png").name("tower").position(1300, 1500).addTo(map->add(TouchGroup::create(2))));
  EXPECT_THAT(Finger::obstacle("tower"), HasSubstr("out of view"));
  mFinger.tap("tower");
  EXPECT_EQ(heard(), "tower:b tower:e ");
  mFinger.drag("tower", {60, 0});
  EXPECT_THAT(heard(), testing::EndsWith("tower:c "));
}

TEST_F(WidgetTest, AFieldCountsCharactersDropsBadBytesAndReportsItsFocusOnce) {
  const Ui field = show(R"({"field": "name", "size": [300, 50], "maxLength": 4, "placeholder": "Name"})")["name"];
  std::vector<bool> reports;
  field.onFocus([&](bool on) {
    reports.push_back(on);
    // Sets the focus from within its own report. A report for a state that already holds would
    // call this handler again without end.
    field.focused(on);
  });
  // The newline and the byte 0xFF, which UTF-8 never uses, are dropped, leaving three characters.
  mFinger.type("name", "a\n\xff悟空");
  // Text still being composed is not part of the field's text.
  Director::get().input().compose("sun");
  EXPECT_EQ(field.text(), "a悟空");
  // One place of the four is left, so only the first character goes in. The limit counts
  // characters, as these four already take 10 bytes.
  mStage.type("孙行者");
  EXPECT_EQ(field.text(), "a悟空孙");
  // Enter gives up the focus, so the "x" reaches nobody.
  mStage.press(Key::Backspace).press(Key::Enter).type("x");
  EXPECT_EQ(field.text(), "a悟空");
  EXPECT_THAT(reports, ElementsAre(true, false));

  field.focused(true).remove();
  EXPECT_EQ(Director::get().input().focus(), nullptr);
}

TEST_F(WidgetTest, TextShrinksToItsRoom) {
  const Ui ui = show(R"({"label": "line", "w": 150}, {"label": "box", "wrap": true, "size": [150, 60]})");
  for (const Ui& label : ui.all({"line", "box"})) {
    const Size size = label.text("Great Sage Equal to Heaven").as<Widget>()->caption()->size();
    EXPECT_LE(size.width, 150);
    EXPECT_LE(size.height, 60);
    // Guards against shrinking much further than the room demands.
    EXPECT_GT(size.width, 110);
  }

  // A line shrinks only so far and then loses its end, so that it stays readable.
  const Ui line = ui["line"];
  // The height of a text that fits is the measure for the shrunken ones below.
  const float fullHeight = line.text("悟空").as<Widget>()->caption()->size().height;
  for (const char* text :
       {"Great Sage Equal to Heaven, Handsome Monkey King", "齐天大圣美猴王孙悟空行者斗战胜佛", "🐒🐒🐒🐒🐒🐒🐒🐒🐒🐒🐒"}) {
    const Size size = line.text(text).as<Widget>()->caption()->size();
    EXPECT_LE(size.width, 150) << text;
    EXPECT_GE(size.height, 0.55f * fullHeight) << text;
    // Only the caption is cut; the widget still returns the whole text.
    EXPECT_EQ(line.text(), text);
  }
  // A cut would change a number: it shrinks as far as it must, and a line of words is not cut within one.
  EXPECT_EQ(line.text("Lv.1234567890 Lv.1234567890").as<Widget>()->caption()->size(),
            Text("Lv.1234567890 Lv.…", {.fontSize = 14}).size());
  const Size figure = line.text("123,456,789,012,345,678,901").as<Widget>()->caption()->size();
  EXPECT_LE(figure.width, 150);
  // Half is below the 0.55 that cut lines keep to, so the figure really went past that floor.
  EXPECT_LT(figure.height, 0.5f * fullHeight);
}

TEST_F(WidgetTest, BarsCropPressedButtonsGrowAndDimOnesAreGrey) {
  const Ui ui = show(R"({"bar": "bar", "img": "pair", "percent": 75, "left": 0, "bottom": 0},
                        {"button": "button", "img": "pair", "press": true})",
                     R"("fill": "#000")");
  // The picture is 100 wide, red up to 50 and then blue. At 75 percent it ends at 75, and red at
  // 40 shows a crop, because squeezing would end the red at 37.5.
  EXPECT_EQ(mStage.pixel({40, 20}), kRed);
  EXPECT_EQ(mStage.pixel({70, 20}), kBlue);
  EXPECT_EQ(mStage.pixel({80, 20}), kBlack);

  // Two beyond the button's half width of 50, so it is covered only while the pressed button is
  // larger.
  const Vec2 beside = kMiddle - Vec2(52, 0);
  EXPECT_GT(mStage.touchDown(kMiddle).pixel(beside).r, 150);
  EXPECT_EQ(mStage.touchUp(kMiddle).pixel(beside), kBlack);
  ui["button"].bright(false);
  // This point is in the red half, so equal red and blue mean that the colour is gone.
  const Color dim = mStage.pixel(kMiddle - Vec2(20, 0));
  EXPECT_TRUE(dim.r > 0 && dim.r == dim.b);
}

}  // namespace
}  // namespace velk
