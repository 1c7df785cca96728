/*
 * Feeds layout source through the packer and the loader, then checks where widgets land, which
 * texts they show, how motions run and what the packer reports. show() packs the kids, writes a
 * numbered file and adds the loaded copy to mGroup, while pack() alone yields the error text. Time
 * moves when a test steps or waits on mStage, so the callbacks of animations are compared before
 * and after those calls.
 */
#include "UiFixture.h"

namespace velk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LayoutTest = UiFixture;

// Both motions last 0.5 s and their moves are offsets: In starts 200 to the right at half size and
// ends at rest, Out leaves for the same spot while it fades.
constexpr const char* kSlider = R"({"panel": "pane", "size": [100, 100], "left": 0, "bottom": 0, "anim": {
  "In": [{"t": 0, "move": [200, 0], "scale": 0.5}, {"t": 0.5, "move": [0, 0], "scale": 1}],
  "Out": [{"t": 0, "opacity": 255}, {"t": 0.5, "move": [200, 0], "opacity": 0}]}})";

// The outer image spans 400 by 300 from the origin, so world boxes equal boxes in the parent. With
// right 10 and top 20 the 100 by 40 picture starts at 400 - 10 - 100 = 290 and 300 - 20 - 40 =
// 240, and left 10 with right 30 stretches the width to 360. In the repeated case 240 is one step
// of 40 below the top row at 280.
TEST_F(LayoutTest, PlacesAreMeasuredInTheParentsBoxWhateverItsAnchor) {
  const struct {
    const char* keys;
    Rect box;
  } cases[] = {
      {R"("image": "a", "img": "white")", {150, 130, 100, 40}},
      {R"("image": "a", "img": "white", "right": 10, "top": 20)", {290, 240, 100, 40}},
      {R"("image": "a", "img": "white", "left": 0, "scale": 2)", {0, 110, 200, 80}},
      {R"("panel": "a", "size": [20, "10%"], "at": ["100%-50", 100])", {340, 85, 20, 30}},
      {R"("panel": "a", "size": 20, "at": [50, 50], "anchor": [1, 1])", {30, 30, 20, 20}},
      {R"("panel": "a", "left": 10, "right": 30)", {10, 0, 360, 300}},
      {R"("panel": "a", "size": 20, "top": 0, "repeat": 5, "columns": 3, "step": [30, -40])", {190, 240, 20, 20}},
  };
  for (const auto& test : cases) {
    show(fmt::format(R"({{"image": "", "size": [400, 300], "left": 0, "bottom": 0, "kids": [{{{}}}]}})", test.keys));
    EXPECT_EQ(Finger::widget("a").worldBounds(), test.box) << test.keys;
  }
}

TEST_F(LayoutTest, StylesTakeParamsKidsAndOverridesThroughOneAnother) {
  const Ui ui = show(R"({"alert": "first", "title": "Hello", "right": 0, "kids": [{"label": "own", "text": "{2 * 3}"}]},
                        {"box": "{it0}", "close": "{it1}", "repeat": [["second", "btnShut"]]})",
                     R"("styles": {
    "small": {"size": [200, 100]},
    "box": {"panel": "", "style": "small", "left": 5, "params": {"title": "Note", "close": ""}, "kids": [
      {"label": "{name}Title", "text": "{title}"}, {"panel": "body", "slot": true}, {"button": "{close}", "if": "{close}"}]},
    "alert": {"box": "", "h": 50, "kids": [{"label": "", "text": "!"}]}})");
  EXPECT_THAT(Finger::textsIn("first"), ElementsAre("Hello", "!", "6"));
  // The size starts as 200 by 100 from "small" and h cuts it to 50. The kid's own right displaces
  // the left 5 of "box", since both together would stretch it, so x is 640 - 200 = 440.
  EXPECT_EQ(ui["first"].worldBounds(), Rect(440, 543, 200, 50));
  EXPECT_EQ(ui["own"].parent().name(), "body");
  // The title and the body remain: close is empty by default, so the "if" drops the button.
  EXPECT_EQ(ui["first"].children().size(), 2u);
  EXPECT_EQ(ui["secondTitle"].text(), "Note");
  EXPECT_TRUE(ui["second"].find("btnShut"));
}

TEST_F(LayoutTest, ThePackerSaysWhatIsWrongAndWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"image": "a", "img": "gone"})", R"(root > a > "img": nothing draws img/gone.png)"},
      {R"({"image": "a", "text": "x"})", "\"text\": no image has this key"},
      {R"({"label": "a", "color": "#12"})", "is not a colour"},
      {R"({"label": "a", "top": "half"})", "is not a number"},
      {R"({"lable": "a"})", "\"lable\", is neither a kind nor a style"},
      {R"({"label": "a{j}"})", "{j} has no value"},
      {R"({"label": "a", "anim": {"In": "wobble"}})", "is not a motion"},
      {R"({"label": "a", "anim": {"In": [{"t": 1}, {"t": 0}]}})", "no earlier"},
      {R"({"self": "a"})", "contains itself"},
  };
  for (const auto& [kid, problem] : cases) {
    const auto text =
        pack(fmt::format(R"({{"panel": "root", "styles": {{"self": {{"self": ""}}}}, "kids": [{}]}})", kid));
    // A source that packs has a blank error, so a mistake let through fails here too.
    EXPECT_THAT(text.error().what, HasSubstr(problem));
  }
}

TEST_F(LayoutTest, AnAnimationEndsOnceOnALaterFrameEvenWhenEmptyOrMissing) {
  const Ui ui = show(kSlider, R"("lengths": {"empty": 0})");
  std::string ended;
  const auto note = [&](const char* word) { return [&ended, word] { ended += word; }; };
  // Playing In again drops its first callback, and stopping Out drops the one it had.
  ui.play("In", note("dropped ")).play("In", note("in ")).play("Out", note("stopped ")).stop("Out");
  ui.play("missing", note("missing ")).play("empty", [&] { ui.play("empty", note("again ")); });
  EXPECT_THAT(Log::takeFaults(), ElementsAre(HasSubstr("missing")));
  EXPECT_EQ(ended, "");
  mStage.step();
  EXPECT_EQ(ended, "missing ");
  // The empty motion ended in the step above and its handler played it again, so "again" comes a
  // frame later, well before In is done at 0.5 s.
  mStage.wait(2);
  EXPECT_EQ(ended, "missing again in ");

  // Both motions are equally long, but Out was started first and its handler removes the widget,
  // so In has nobody left to report to.
  ui.play("Out", [&] { ui.remove(); }).play("In", note("late"));
  mStage.wait(1);
  EXPECT_FALSE(ui);
  EXPECT_EQ(ended, "missing again in ");
}

TEST_F(LayoutTest, MotionsCountFromWhereTheWidgetRestsAndStopPutsItBack) {
  const Ui pane = show(kSlider)["pane"];
  pane.play("Out");
  mStage.wait(1);
  EXPECT_EQ(pane.x(), 200);
  // play() applies the first key at once. Half size shrinks the box about its middle to 25..75,
  // and the 200 is added to the resting 0, not to the 200 where Out had left the pane.
  EXPECT_EQ(pane.play("In").worldBounds(), Rect(225, 25, 50, 50));
  mStage.wait(1);
  EXPECT_EQ(pane.worldBounds(), Rect(0, 0, 100, 100));

  pane.position(30, 40).opacity(200).loop("Out");
  // At 0.5 s a round this is two and a half rounds, so the move is halfway: 30 + 100 = 130.
  mStage.wait(1.25f);
  EXPECT_NEAR(pane.x(), 130, 1);
  EXPECT_EQ(pane.stop("Out").position(), Vec2(30, 40));
  EXPECT_EQ(pane.opacity(), 200);
}

TEST_F(LayoutTest, TheNewestLiveCopyIsFoundByItsFileName) {
  const Ui older = show(kSlider);
  // The first show() of a test writes test0.json, so this loads a second copy of the same file.
  const Ui newer = Ui::load("ui/test/test0.json").addTo(mGroup);
  EXPECT_EQ(Ui::newest("test0.json"), newer);
  newer.remove();
  mStage.step();
  EXPECT_EQ(Ui::newest("test0.json"), older);
}

}  // namespace
}  // namespace velk
