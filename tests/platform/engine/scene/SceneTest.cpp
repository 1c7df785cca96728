/*
 * Drives nodes, actions and timers on a stage in steps of a sixtieth of a second and checks order,
 * geometry and time. Callbacks made by note() write to one list, so a test can tell what ran, how
 * often and in which order. Handles turn empty when their node is gone, which is how removal is
 * seen.
 */
#include <gmock/gmock.h>

#include "platform/engine/actions/Actions.h"
#include "platform/engine/scene/Layer.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

using testing::ElementsAre;

// The distance allows for rounding in trigonometry and in sums of steps.
MATCHER_P(IsAt, point, "") { return (arg - point).length() < 0.01f; }

class Scene : public testing::Test {
 protected:
  auto note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  Stage stage;
  Handle<Node> node = stage.add(Node::create());
  std::vector<std::string> notes;
};

TEST_F(Scene, ChildrenAreOrderedByZThenArrivalAndATagFindsTheFirst) {
  const auto late = node->add(Node::create(), 5, 7);
  const auto first = node->add(Node::create(), 1, 7);
  const auto second = node->add(Node::create(), 1, 8);
  EXPECT_THAT(node->children(), ElementsAre(first.lock(), second.lock(), late.lock()));
  // Both "late" and "first" have tag 7. The search follows the order of the children, not of
  // arrival, so the lower z wins.
  EXPECT_EQ(node->child(7), first.get());

  first->setZOrder(1);
  // Takes away one match, not both: "late" keeps its place.
  node->removeChild(7);
  EXPECT_THAT(node->children(), ElementsAre(second.lock(), late.lock()));
}

TEST_F(Scene, PointsMapThroughAnchorScaleAndClockwiseRotation) {
  node->setContentSize({100, 40}).setAnchor({0.5f, 0.5f}).setPosition(300, 200).setScale(2).setRotation(90);
  // The point is 50 right of the anchor. Scaled it is 100 right, and a quarter turn clockwise
  // makes that 100 down: 200 - 100 = 100.
  EXPECT_THAT(node->toWorld({100, 20}), IsAt(Vec2(300, 100)));
  EXPECT_THAT(node->toLocal({300, 100}), IsAt(Vec2(100, 20)));
  // Scale 0 has no inverse, so no point can be inside, not even the anchor's.
  EXPECT_FALSE(node->setScale(0).containsWorldPoint({300, 200}));

  const auto layer = stage.add(Layer::create());
  layer->setPosition(10, 0).setScale(0.5f);
  // A layer is placed by its corner but scaled about its middle: x = 10 + 640 / 4 = 170 and y =
  // 1136 / 4 = 284.
  EXPECT_EQ(layer->worldBounds(), Rect(170, 284, 320, 568));
}

TEST_F(Scene, ARemovedNodeLivesToTheEndOfTheFrameButDoesNothingMore) {
  const auto child = node->add(Node::create());
  // An interval of 0 is due at the next step, so the note would appear if removal did not silence
  // the timer.
  child->timers().every("tick", 0, note("timer"));
  child->run(act::sequence(act::call([&] {
                             node->removeFromParent();
                             // The nodes must outlive the callback that removes them, since their
                             // actions are still being run.
                             EXPECT_TRUE(node && child);
                           }),
                           act::call(note("next step"))));
  child->run(act::call(note("other action")));
  stage.step();
  EXPECT_FALSE(node || child);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Scene, TimeWaitsOutsideTheSceneButNotWhileHidden) {
  const auto loose = Node::create();
  loose->setVisible(false).run(act::moveBy(1, {60, 0}));
  loose->timers().after("ring", 1, note("ring"));
  stage.wait(2);
  node->add(loose);
  stage.wait(0.5f);
  // Keeps the action and the timer, which stand still until the node is back. Half of each is
  // done, hence x = 30.
  loose->removeFromParent(Cleanup::No);
  stage.wait(2);
  EXPECT_THAT(loose->position(), IsAt(Vec2(30, 0)));

  node->add(loose);
  stage.step(29);
  EXPECT_THAT(notes, ElementsAre());
  // The thirtieth step after the return completes the second: 30 + 30 = 60.
  stage.step();
  EXPECT_THAT(notes, ElementsAre("ring"));
  EXPECT_EQ(loose->position(), Vec2(60, 0));

  loose->run(act::call(note("stopped")));
  // The default removal drops the actions, so "stopped" does not run after the node is added
  // again.
  loose->removeFromParent();
  node->add(loose);
  stage.step();
  EXPECT_THAT(notes, ElementsAre("ring"));
}

TEST_F(Scene, EveryStepOfASequenceRunsOnceHoweverLongTheFrame) {
  const Action stride = act::sequence(act::moveBy(0.1f, {10, 0}), act::call(note("moved")));
  node->run(act::sequence(stride, stride, stride, act::together(act::fadeOut(0.2f), act::call(note("fading"))),
                          act::removeSelf(),
                          act::call([&] { notes.push_back(std::to_string(static_cast<int>(node->position().x))); })));
  // One step now lasts 100 / 60 = 1.67 s, longer than the whole sequence of 0.5 s. The time left
  // over by one part must pass on to the next, and the call after removeSelf still runs.
  Director::get().setTimeScale(100);
  stage.step();
  EXPECT_THAT(notes, ElementsAre("moved", "moved", "moved", "fading", "30"));
  EXPECT_FALSE(node);
}

TEST_F(Scene, ForeverKeepsItsPeriodAndSurvivesAnEmptyPass) {
  int slow = 0;
  int instant = 0;
  node->run(act::forever(act::sequence(act::delay(0.11f), act::call([&] { ++slow; }))), 1);
  node->run(act::forever(act::call([&] { ++instant; })));
  stage.wait(11);
  // 0.11 s is 6.6 steps. Were each round to start afresh on a whole step, it would take 7 and give
  // just 94 in 11 s.
  EXPECT_EQ(slow, 100);
  // An action without length runs once a step, 11 * 60 = 660 times, instead of looping for ever
  // within one.
  EXPECT_NEAR(instant, 660, 1);
  node->stopAction(1);
  EXPECT_EQ(node->actionCount(), 1);
}

TEST_F(Scene, MovesPassThroughTheirCurvesAndEndExactly) {
  const Action move = act::moveTo(1, {100, 0});
  // Worked at t = 0.5: easeIn gives 0.5 squared = 0.25, and sineOut sin(45°) = 0.7071. The back
  // curve first goes below 0 and the elastic one beyond 1. In the last case relative moves add up:
  // 20 / 2 - 20 = -10.
  const std::pair<Action, Vec2> halfway[] = {
      {move, {50, 0}},
      {act::easeIn(move, 2), {25, 0}},
      {act::sineOut(move), {70.71f, 0}},
      {act::backIn(move), {-8.77f, 0}},
      {act::elasticOut(act::together(move, act::fadeOut(1))), {101.56f, 0}},
      {act::jumpTo(1, {100, 0}, 40), {50, 40}},
      {act::together(act::moveBy(1, {100, 20}), act::moveBy(0.5f, {0, -20})), {50, -10}},
  };
  for (const auto& [action, expected] : halfway) {
    node->setPosition(0, 0).run(action);
    stage.wait(0.5f);
    EXPECT_THAT(node->position(), IsAt(expected)) << expected.x;
    stage.wait(0.5f);
    EXPECT_THAT(node->position(), IsAt(Vec2(100, 0))) << expected.x;
    EXPECT_EQ(node->actionCount(), 0);
  }
}

TEST_F(Scene, TweensStartFromWhereTheStepBeforeLeftTheNode) {
  node->run(act::sequence(
      act::together(act::scaleTo(0, 0.1f, -0.1f), act::fadeTo(0, 100), act::rotateBy(0, 350)),
      act::together(act::scaleBy(1, 11), act::fadeTo(1, 200), act::rotateBy(1, 40), act::tintTo(1, {55, 255, 155}))));
  stage.wait(0.5f);
  EXPECT_THAT(Vec2(node->scaleX(), node->scaleY()), IsAt(Vec2(0.6f, -0.6f)));
  EXPECT_EQ(node->opacity(), 150);
  EXPECT_NEAR(node->rotation(), 370, 0.01);
  EXPECT_EQ(node->color(), Color(155, 255, 205));
}

TEST_F(Scene, ATimerIsScheduledOnceAndEndsWithItsOwner) {
  auto timers = std::make_unique<Timers>();
  timers->every("beat", 1, 0.5f, note("old"));
  stage.wait(0.5f).wait(0.5f);
  // The same name replaces the old timer, which would have been due again within the next half
  // second.
  timers->every("beat", 1, note("new"));
  stage.wait(0.5f);
  EXPECT_THAT(notes, ElementsAre("old", "new"));

  // A callback may schedule its own name again and may even destroy the timers that are running
  // it. The second one waits for the next step, so it is still there after the first.
  timers->after("again", 0, [&] { timers->after("again", 0, [&] { timers.reset(); }); });
  stage.step();
  EXPECT_TRUE(timers->has("again"));
  stage.wait(5);
  EXPECT_FALSE(timers);
  EXPECT_EQ(notes.size(), 2u);
}

TEST_F(Scene, RealTimeBecomesFixedStepsWithBoundedCatchUp) {
  Director& director = Director::get();
  EXPECT_EQ(director.advance(0.01), 0);
  // The two hundredths add up to more than a sixtieth, and the rest is carried over.
  EXPECT_EQ(director.advance(0.01), 1);
  // A long stall yields at most five steps. The excess is dropped, as the single step after the
  // pause shows.
  EXPECT_EQ(director.advance(60), 5);
  director.pause();
  EXPECT_EQ(director.advance(1), 0);
  director.resume();
  EXPECT_EQ(director.advance(0.02), 1);

  director.setTimeScale(0.5f);
  node->timers().after("ring", 1, note("ring"));
  // At half speed a second takes 120 steps.
  stage.step(119);
  EXPECT_THAT(notes, ElementsAre());
  stage.step();
  EXPECT_THAT(notes, ElementsAre("ring"));
}

TEST_F(Scene, AResetForgetsEverything) {
  Timers timers;
  timers.every("logic", 0, note("logic"));
  stage.step();
  EXPECT_THAT(notes, ElementsAre("logic"));

  // The timers object is still alive here, yet the reset director no longer runs it, and frames
  // count from zero again.
  Director::get().end();
  Director::get().reset();
  stage.step();
  EXPECT_EQ(notes.size(), 1u);
  EXPECT_FALSE(node);
  EXPECT_EQ(Director::get().frame(), 1);
}

}  // namespace
}  // namespace velk
