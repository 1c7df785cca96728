/*
 * Runs the packer over small source trees in a temporary folder and checks what it makes, removes
 * and refuses. The fixture writes sources under in/, packs them into out/ and reads results back,
 * so that successive runs within one test share a manifest and can be compared. Other tests call
 * the template library, the synthesiser and the text wrapper directly, where pixels, samples or
 * lines can be checked without a pack.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "packer/Packer.h"
#include "packer/art/Library.h"
#include "packer/sound/Synth.h"
#include "packer/tables/Wrap.h"
#include "platform/base/Assets.h"

namespace velk::packer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PackerTest : public testing::Test {
 protected:
  // The folder's name differs between processes but not between the tests of one process, so
  // sources or a manifest left here would reach the next test.
  ~PackerTest() override { std::filesystem::remove_all(mDir); }

  void write(const std::string& source, const std::string& text) { Assets::writeFile(mDir + "/in/" + source, text); }
  void sheet(const std::string& name, const std::string& body) { write("art/" + name, "<svg>" + body + "</svg>"); }
  Report run() { return pack({mDir + "/in", mDir + "/out"}); }
  std::optional<std::string> output(const std::string& file) { return Assets::readFile(mDir + "/out/" + file); }

  const std::string mDir = testing::TempDir() + "velk-packer-" + std::to_string(getpid());
};

TEST_F(PackerTest, MakesAgainOnlyWhatAChangeTouchesAndRemovesWhatIsGone) {
  // Rewrites a definition that lives in another sheet than the pictures do. Only a.png uses it, so
  // a change has to be followed across files, and to that picture alone.
  const auto sharedDot = [&](int radius) {
    sheet("shared/dot.svg", fmt::format(R"(<defs><circle id="dot" r="{}"/></defs>)", radius));
  };
  const std::string dotted = R"(<picture file="a.png" width="8" height="8"><use href="#dot"/></picture>)";
  sharedDot(3);
  sheet("s.svg", dotted + R"(<picture file="b.jpg" width="8" height="8"/>)");
  EXPECT_EQ(run().made, 2);
  // A JPEG begins with the bytes FF D8, so the output's file name has chosen the format.
  EXPECT_THAT(output("b.jpg").value_or(""), testing::StartsWith("\xFF\xD8"));
  EXPECT_EQ(run().made, 0);

  const auto before = output("a.png");
  // The radius is part of what a.png depends on and no part of b.jpg, so one file is made and not
  // two.
  sharedDot(5);
  EXPECT_EQ(run().made, 1);
  EXPECT_NE(output("a.png"), before);

  // Going back to radius 3 must bring back the very bytes of the first run. b.jpg is listed in the
  // manifest but no job wants it any more, so it is the one file removed.
  sharedDot(3);
  sheet("s.svg", dotted);
  EXPECT_EQ(run().removed, 1);
  EXPECT_EQ(output("a.png"), before);
  EXPECT_FALSE(output("b.jpg"));
}

TEST_F(PackerTest, TemplatesTakeDefaultsSumsAndContentAndStripsRepeat) {
  sheet("s.svg", R"(<palette red="#f00"/>
    <template id="half" width="2" height="1" tint="{red}"><rect width="{width / 2}" height="1" fill="{tint}"/><content/></template>
    <picture file="a.png" template="half"><rect x="1" width="1" height="1" fill="#00f"/></picture>
    <picture file="b.png" template="half" width="4" tint="#0f0"/>
    <strip file="c.png" glyphs="f0" width="1" height="1"><rect width="9" height="1" fill="#{glyph}00"/></strip>)");
  Plan plan(mDir + "/in");
  Library library;
  const auto pictures = library.pictures(library.load(plan, "art/s.svg"));
  ASSERT_TRUE(pictures) << pictures.error().what;
  // The size 2 x 1 and the red tint come from the template. Its rect is 2 / 2 = 1 wide, and the
  // picture's own blue rect takes the place of the content element, as the second pixel.
  EXPECT_THAT(render(pictures->at(0).drawing)->argb, ElementsAre(0xFFFF0000, 0xFF0000FF));
  // Width 4 overrides the default before the sum is worked out, so the green rect is 4 / 2 = 2
  // wide and the other two pixels stay transparent.
  EXPECT_THAT(render(pictures->at(1).drawing)->argb, ElementsAre(0xFF00FF00, 0xFF00FF00, 0, 0));
  // Each glyph fills one cell with its own colour, #f00 and then #000, although the rect is far
  // wider than a cell.
  EXPECT_THAT(render(pictures->at(2).drawing)->argb, ElementsAre(0xFFFF0000, 0xFF000000));
}

TEST_F(PackerTest, SaysWhichSourceIsWrongAndHow) {
  const std::string open = R"(<picture file="a.png" width="1" height="1">)";
  const std::pair<std::string, const char*> cases[] = {
      {"\n<picture>", "line 2"},
      {open + "</picture>" + open + "</picture>", "a.png is already defined in art/s.svg"},
      {open + R"(<use href="#gone"/></picture>)", "a.png: nothing has the id \"gone\""},
      {open + "<text>{label}</text></picture>", "{label} has no value"},
      {R"(<picture file="a.png" template="gone"/>)", "no template \"gone\""},
      {R"(<template id="t"><apply template="t"/></template><apply template="t"/>)", "applies itself"},
      {R"(<picture file="a.png" width="1"/>)", "the height must be"},
      {R"(<picture file="../a.png" width="1" height="1"/>)", "not a path inside the pack"},
  };
  for (const auto& [body, problem] : cases) {
    sheet("s.svg", body);
    // A single matcher also demands a single problem, so one mistake must not set off further
    // messages.
    EXPECT_THAT(run().problems, ElementsAre(AllOf(testing::StartsWith("art/s.svg: "), HasSubstr(problem))));
  }
}

TEST_F(PackerTest, RefusesASoundThatItCannotPlay) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<voice notes="A4 H4"/>)", "\"H4\" is not a note"},
      {R"(<voice notes="A4:-1"/>)", "\"A4:-1\" is not a note"},
      {R"(<voice notes="A4" decay="0"/>)", "decay cannot be"},
      {R"(<voice notes="A4" partials="1"/>)", "partials cannot be"},
      {"", "no voice"},
  };
  for (const auto& [body, problem] : cases) {
    write("sound/s.xml", fmt::format(R"(<sounds><sound file="a.wav">{}</sound></sounds>)", body));
    EXPECT_THAT(run().problems, ElementsAre(AllOf(testing::StartsWith("sound/s.xml: a.wav: "), HasSubstr(problem))));
  }
}

TEST(SynthTest, ALoopIsInTuneRingsOnIntoItsStartAndCannotClip) {
  // The note starts 0.1 seconds before the loop ends, so most of its sound has to ring on from the
  // start. The gain of 10 would go far beyond full scale if nothing held it back.
  const Voice lateNote{.notes = {{.start = 0.9, .pitch = 440}}, .partials = {{1, 1}}, .gain = 10, .decay = 0.9};
  const Samples loop = synthesise({.voices = {lateNote}, .reverb = 0, .level = 0, .loop = 1});
  // The tail is laid over the beginning and does not lengthen the loop, which stays at exactly one
  // second.
  ASSERT_EQ(loop.size(), kSampleRate);
  EXPECT_THAT(loop, testing::Each(testing::FloatNear(0, 0.71f)));

  int waves = 0;
  // Counts upward zero crossings in the first half second: 440 a second gives 220, with one to
  // spare for the phase at either end.
  for (size_t i = 1; i < loop.size() / 2; ++i) waves += loop[i - 1] < 0 && loop[i] >= 0;
  EXPECT_NEAR(waves, 220, 1);
}

TEST_F(PackerTest, WrapsTheTextsThatTheRulesName) {
  write("wrap.json", R"([{"tables": "excel/talk*", "key": "text", "fontSize": "size", "width": 60, "lines": 2}])");
  write("excel/talk_1.json", R"([{"text": "one two", "who": "one two", "size": 20}])");
  run();
  // Only the column named by "key" is wrapped, so the same words under "who" stay on one line.
  EXPECT_EQ(output("excel/talk_1.json"), R"([{"text":"one\ntwo","who":"one two","size":20}])");

  // These words need three lines in a box of 60, one more than the rule allows.
  write("excel/talk_1.json", R"([{"text": "one two three", "size": 20}])");
  EXPECT_THAT(run().problems, ElementsAre(HasSubstr("excel/talk_1.json: row 0")));
}

TEST(WrapTest, KeepsEveryLineShortOfTheBoxAsTheGameMeasuresIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"ab cd ef", "ab cd\nef"},    {"abc de", "abc\nde"}, {"#ab cd#", "#ab cd#"},
      {"abcd\ne fg", "abcd\ne fg"}, {"悟空 a", "悟空\na"}, {"abcdefgh i", "abcdefgh\ni"},
  };
  // The cases fit a measure of 10 for a letter or space and 20 for a Chinese character at size 20.
  // "ab cd" takes 50 and stays whole, while "abc de" would take exactly 60 and is broken. The #
  // signs take no room, an existing break starts a new count, and a word that is too long is left
  // whole.
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(wrap(text, 20, 60), wrapped);
}

}  // namespace
}  // namespace velk::packer
