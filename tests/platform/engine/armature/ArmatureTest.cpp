/*
 * Packs small XML sources, steps a stage and judges armatures by the quads and pixels they draw
 * and the events they send. Most tests share the two armatures of kSource, whose files are packed
 * anew in SetUp. The tests for faulty input write their own exports or sources instead, and the
 * last one samples key lines directly, without a stage.
 */
#include "platform/engine/armature/Armature.h"

#include "Workshop.h"
#include "packer/armature/Keys.h"
#include "platform/base/Log.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Sprite.h"

namespace velk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// In the source y points down, on the stage up: with the armature at (200, 300), the arm at "0
// -10" is drawn at (200, 310) and the hand, 40 further, at (200, 350). The hand's lower z puts it
// beneath the arm.
constexpr const char* kSource = R"(
  <template id="Square"><rect x="-10" y="-10" width="20" height="20" fill="{tint}"/></template>
  <armature file="ani/arm">
    <bone name="arm" at="0 -10" z="1"><Square tint="#f00"/>
      <bone name="hand" at="0 -40" z="0"><Square tint="#0f0"/></bone>
    </bone>
    <movement frames="10" loop="true" events="0:first 4:middle 10:last"/>
    <movement index="1" frames="10" events="2:hit 3:end">arm.r 0:0 10:90; arm.x 0:0 10:100</movement>
  </armature>
  <armature file="ani/sword">
    <bone keys="x 0:0 10:10"><Square tint="#00f"/></bone><movement frames="10"/>
  </armature>)";

class ArmatureTest : public Workshop {
 protected:
  void SetUp() override {
    ASSERT_THAT(pack("armatures/a.xml", kSource), IsEmpty());
    mArm = mStage.add(Armature::create("ani/arm"));
    mArm->setPosition(200, 300);
    mArm->onFrameEvent([this](Armature&, const std::string& event) { mHeard += event + " "; });
  }

  // Empties the record as it returns it, so each call yields just the events of its own steps.
  std::string heardIn(int steps) {
    mStage.step(steps);
    return std::exchange(mHeard, "");
  }

  // A handle does not keep the armature alive; it turns false once the armature is gone.
  Handle<Armature> mArm;
  std::string mHeard;
};

TEST_F(ArmatureTest, SendsEveryEventOnceAPassAndInOrderAtAnySpeed) {
  // Two steps make one frame: "middle" at frame 4 comes with step 8, and step 20 ends the pass,
  // sending "last" before the next "first". Being hidden does not stop the events.
  mArm->play(0).setVisible(false);
  EXPECT_EQ(heardIn(7), "first ");
  EXPECT_EQ(heardIn(1), "middle ");
  EXPECT_EQ(heardIn(13), "last first ");

  // Speed 25 at time scale 2 moves 25 frames in one step, which is two full passes and half of a
  // third. No event may be lost or swapped on the way.
  mArm->play(0).setSpeed(25);
  Director::get().setTimeScale(2);
  EXPECT_EQ(heardIn(1), "first middle last first middle last first middle ");

  // Loop::Once overrides the loop in the source. The event on the frame jumped to is still sent,
  // the one at frame 0 is not.
  mArm->play(0, Armature::Loop::Once).gotoFrame(4);
  EXPECT_EQ(heardIn(5), "middle last ");
  EXPECT_FALSE(mArm->isPlaying());
  EXPECT_EQ(mArm->movement(), 0);
}

TEST_F(ArmatureTest, ReportsMovementsAndWaitsWhileStoppedOrOffStage) {
  std::vector<std::pair<MovementEvent, int>> events;
  mArm->onMovementEvent([&](Armature&, MovementEvent event, int movement) { events.emplace_back(event, movement); });
  mArm->play(1);
  // Holds the armature while it is off the stage; with just the handle left, the removal would
  // destroy it.
  const auto arm = mArm.lock();
  arm->removeFromParent(Cleanup::No);
  EXPECT_EQ(heardIn(30), "");
  mStage.add(arm);
  EXPECT_EQ(heardIn(30), "hit end ");
  mArm->play(0);
  // 25 steps are 12.5 frames, so the end at frame 10 is passed once and one LoopComplete is
  // expected. Stopping afterwards reports nothing.
  heardIn(25);
  mArm->stop();
  EXPECT_EQ(heardIn(30), "");
  EXPECT_THAT(events, ElementsAre(std::pair(MovementEvent::Start, 1), std::pair(MovementEvent::Complete, 1),
                                  std::pair(MovementEvent::Start, 0), std::pair(MovementEvent::LoopComplete, 0)));
}

TEST_F(ArmatureTest, AHandlerThatTakesOverHearsNoMoreOfTheOldMovement) {
  // At speed 50 a single step covers the whole movement, so "hit" and "end" are both due when the
  // handler for "hit" switches to movement 0. "end" must then be dropped.
  mArm->play(1).setSpeed(50).onFrameEvent([this](Armature& arm, const std::string& event) {
    arm.play(0).onFrameEvent([this](Armature& same, const std::string& next) {
      // Removes the armature from inside its own handler, which goes on to use its captures, so
      // both must last until the handler returns.
      same.removeFromParent();
      mHeard += next + " ";
    });
    // Runs after play(0), yet "hit" is recorded before "first": starting a movement inside a
    // handler does not send its events at once.
    mHeard += event + " ";
  });
  EXPECT_EQ(heardIn(3), "hit first ");
  EXPECT_FALSE(mArm);
}

TEST_F(ArmatureTest, StandsOnItsOriginWithBonesInOrderOverItsShadow) {
  // The anchor must not shift the drawing. Of the children added below, the one at z 0 lies under
  // the bones like a shadow and the one at z 1 over them.
  mArm->setAnchor({0.5f, 0});
  mArm->add(Sprite::create("ani/sword/sword0.png"), 0);
  mArm->add(Sprite::create("ani/sword/sword0.png"), 1)->setPosition(5, 0);
  // The arm's square starts at the origin and the hand's ends at 50 + 10, hence 60.
  EXPECT_NEAR(mArm->contentSize().height, 60, 2);
  EXPECT_THAT(quadCentres(), ElementsAre(IsAt(200, 300), IsAt(200, 350), IsAt(200, 310), IsAt(205, 300)));

  mArm->removeAllChildren();
  // One step is half a frame, so arm.x is 5, which the mirroring turns into 195.
  mArm->play(1).setScaleX(-1);
  mStage.step(1);
  EXPECT_THAT(quadCentres().back(), IsAt(195, 310));
  // The finished movement holds its last pose: the arm 100 to the mirrored side, and the hand,
  // turned by 90 degrees, 40 beyond it at 60.
  mStage.step(40);
  EXPECT_THAT(quadCentres(), ElementsAre(IsAt(60, 310), IsAt(100, 310)));
}

TEST_F(ArmatureTest, ABoneShowsAnotherArmatureWithItsOwnersLook) {
  const auto sword = Armature::create("ani/sword");
  sword->play(0);
  // Hiding the arm hides its own picture but not the hand attached to it. The source has no bone
  // "tail", and naming one must do no harm.
  mArm->setBoneDisplay("hand", sword).setBoneVisible("arm", false).setBoneDisplay("tail", sword);
  mStage.step(20);
  EXPECT_THAT(quadCentres(), ElementsAre(IsAt(210, 350)));

  mStage.add(ColorLayer::create({200, 0, 0}), -1);
  EXPECT_EQ(mStage.pixel({210, 350}), Color(0, 0, 255));
  // The two opacities multiply, 255 * 128/255 * 128/255 being about 64, and additive blending
  // leaves the red of the background at 200.
  mArm->setBoneOpacity("hand", 128).setOpacity(128).setBlend(kBlendAdditive);
  EXPECT_EQ(mStage.pixel({210, 350}).r, 200);
  EXPECT_NEAR(mStage.pixel({210, 350}).b, 64, 2);
}

TEST_F(ArmatureTest, SharesItsDataAndLetsItGoOnceUnused) {
  const std::weak_ptr<const ArmatureData> data = Armature::preload("ani/arm");
  mStage.wait(60);
  EXPECT_EQ(Armature::preload("ani/arm"), data.lock());
  mArm.remove();
  // The data may outlast its last user for a while, so the test waits for it to go.
  EXPECT_TRUE(mStage.waitUntil([&] { return data.expired(); }, 60));
}

TEST_F(ArmatureTest, BadFilesGiveAStandInAndOneFault) {
  // Left open on purpose: each case closes the bone in its own way, the first by making bone 0 its
  // own parent.
  const std::string bone = R"({"bounds":[0,0,1,1],"bones":[{"rest":[0,0,0,1,1,1,0])";
  const std::string cases[] = {
      "{",
      "[]",
      bone + R"(,"parent":0}]})",
      bone + R"(,"pictures":["gone"]}]})",
      bone + R"(}],"movements":[{"frames":0}]})",
      bone + R"(}],"movements":[{"frames":1,"tracks":[[1,0,[0]]]}]})",
      bone + R"(}],"movements":[{"frames":1,"tracks":[[0,7,[0]]]}]})",
      bone + R"(}],"movements":[{"frames":1,"tracks":[[0,0,[]]]}]})",
  };
  mArm.remove();
  for (int i = 0; const std::string& json : cases) {
    const std::string name = "bad" + std::to_string(i++);
    mPack.write(name + "/" + name + ".ExportJson", json);
    mPack.write(name + "/" + name + "0.plist", "<plist><dict/></plist>");
    mStage.add(Armature::create(name))->play(0).gotoFrame(3);
    EXPECT_THAT(Log::takeFaults(), ElementsAre(HasSubstr(name))) << json;
  }
  mStage.add(Armature::create("ani/gone"))->play(0);
  EXPECT_THAT(Log::takeFaults(), ElementsAre(HasSubstr("ani/gone")));
  mStage.step();
  EXPECT_THAT(quadCentres(), IsEmpty());
}

TEST_F(ArmatureTest, ThePackerNamesWhatIsWrongWithASource) {
  const std::pair<std::string, const char*> cases[] = {
      {R"(<bone part="gone"/>)", "no part \"gone\""},
      {R"(<bone name="a"/><bone name="a"/>)", "two bones"},
      {R"(<movement>gone.x 0:1</movement>)", "no bone \"gone\""},
      {R"(<bone keys="z 0:1"/>)", "does not start with a channel"},
      {R"(<bone keys="x 5:1 2:0"/>)", "comes too late"},
      {R"(<bone keys="x wobbly 0:1"/>)", "neither an easing"},
      {R"(<movement frames="5" events="6:late"/>)", "6:late"},
      {R"(<circle r="4"/>)", "outside any bone"},
  };
  for (const auto& [body, problem] : cases) {
    EXPECT_THAT(pack("armatures/b.xml", R"(<armature file="b">)" + body + "</armature>"),
                ElementsAre(AllOf(HasSubstr("armatures/b.xml"), HasSubstr(problem))));
  }
}

TEST_F(ArmatureTest, AStillInAPictureMatchesThePose) {
  ASSERT_THAT(pack("art/s.svg", R"svg(<picture file="still.png" width="100" height="100">
    <pose armature="ani/arm" movement="1" frame="10" focus="hand" transform="translate(70 50)"/></picture>)svg"),
              IsEmpty());
  mStage.add(Sprite::create("still.png"))->setPosition(50, 50);
  // Frame 10 has the arm turned by 90 degrees. The focus puts the hand at (70, 50), which leaves
  // the arm 40 to its left at (30, 50).
  EXPECT_EQ(mStage.pixel({70, 50}), Color(0, 255, 0));
  EXPECT_EQ(mStage.pixel({30, 50}), Color(255, 0, 0));
}

TEST(KeysTest, SamplesEasingsDelaysAndCycles) {
  const struct {
    const char* line;
    // A delay holds the first value, as in 0, 0, 1, 2, 2, but in a loop the samples wrap round to
    // 3, 0, 1, 2, 3. A cycle repeats the keys and rotation adds up: 360 degrees every 2 frames
    // reaches 540 at frame 3.
    packer::Timing timing;
    // One value per frame with both ends included, so 4 frames give 5 samples. 75% of 4 frames is
    // frame 3, where the first line reaches 8.
    std::vector<double> samples;
    // Frames after which the value jumps: the step from 1 to 0 between frames 1 and 2 is the cut
    // 1.
    std::vector<int> cuts;
  } cases[] = {
      {"x 1:4 75%:8", {4}, {4, 4, 6, 8, 8}, {}},
      {"x 0:0 in 2:4 out 4:8", {4}, {0, 1, 4, 7, 8}, {}},
      {"o step 0:1 2:0", {4}, {1, 1, 0, 0, 0}, {1}},
      {"x 0:0 2:2", {.frames = 4, .delay = 1}, {0, 0, 1, 2, 2}, {}},
      {"x 0:0 4:4", {.frames = 4, .loop = true, .delay = 1}, {3, 0, 1, 2, 3}, {0, 4}},
      {"r 0:0 100%:360", {.frames = 4, .cycle = 2}, {0, 180, 360, 540, 720}, {}},
  };
  for (const auto& [line, timing, samples, cuts] : cases) {
    const auto curves = packer::sampleKeys(line, timing);
    ASSERT_TRUE(curves) << line;
    EXPECT_EQ(curves->front().samples, samples) << line;
    EXPECT_EQ(curves->front().cuts, cuts) << line;
  }
}

}  // namespace
}  // namespace velk
